/*
 * Gives skin views a frame hook, access to the event bus and a way back into the object pool. The
 * ticker entry is keyed by the view itself, so it is removed on destory and again guarded for in
 * the destructor.
 */
#include "shell/com/display/ui/UIBase.h"

#include "shell/com/game/utils/Process.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"

namespace shell::com::display::ui {

UIBase::UIBase(rt::Ref<rt::DisplayObject> skin, bool replace) : SkinView(std::move(skin), replace) {}

UIBase::~UIBase() {
  if (useUpdate_) game::utils::Process::I().removeHandler(this);
}

void UIBase::setUseUpdate(bool v) {
  if (v == useUpdate_) return;
  useUpdate_ = v;
  auto& p = game::utils::Process::I();
  if (v) {
    // The ticker holds a weak reference, so it does not keep the view alive.
    rt::Weak<UIBase> w(this);
    p.addHandler(this, [w] {
      if (rt::Ref<UIBase> self = w.lock()) self->update();
    });
  } else {
    p.removeHandler(this);
  }
}

void UIBase::dispatch(const std::string& type, const rt::Value& data) {
  event::MyEventDispatcher::I().send(type, data);
}

void UIBase::dispose() {
  // Leaving the parent may drop the last other reference, and the pool call below still needs the
  // object.
  rt::Ref<UIBase> self(this);
  if (parent()) parent()->removeChild(this);
  qrm::myTools::pools::ObjectPool::disposeObject(this);
}

void UIBase::destory() {
  if (destroyed()) return;
  setUseUpdate(false);
  SkinView::destory();
}

}  // namespace shell::com::display::ui
