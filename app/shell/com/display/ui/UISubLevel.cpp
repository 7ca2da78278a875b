/*
 * Shows a full screen in place, opens its pointer input and then runs the caller's callback. The
 * back button asks for the previous screen over the event bus instead of closing this one itself.
 */
#include "shell/com/display/ui/UISubLevel.h"

#include "rt/events/MouseEvent.h"
#include "shell/com/manager/WindowManager.h"
#include "shell/qrm/myTools/ui/UIUtil.h"

namespace shell::com::display::ui {

using qrm::myTools::ui::UIUtil;

UISubLevel::UISubLevel(rt::Ref<rt::DisplayObject> skin, bool replace) : UIBase(std::move(skin), replace) {
  back_btn = wrap<qrm::myTools::ui::TouchScreenButton>("back_btn");
  if (back_btn) back_btn->addEventListener(rt::MouseEvent::CLICK, this, &UISubLevel::onBack);
}

void UISubLevel::onBack(rt::Event&) { dispatch(event::MyEvent::PREV_UI); }

void UISubLevel::show(int, CallBack callBack) {
  callBack_ = std::move(callBack);
  setX(0);
  create();
}

void UISubLevel::hide() { UIUtil::close(this); }

void UISubLevel::doHide(int) {}

void UISubLevel::create() {
  UIUtil::open(this);
  // The callback is taken out of the member before it runs, so it fires once and may itself call
  // show with a new one without that being erased.
  CallBack cb = std::move(callBack_);
  callBack_ = nullptr;
  if (cb) cb();
}

void UISubLevel::dispose() {
  rt::Ref<UISubLevel> self(this);
  if (parent()) parent()->removeChild(this);
  manager::WindowManager::I().oc.disposeObject(this);
}

void UISubLevel::destory() {
  if (destroyed()) return;
  if (back_btn) back_btn->removeEventListener(rt::MouseEvent::CLICK, this, &UISubLevel::onBack);
  UIBase::destory();
}

}  // namespace shell::com::display::ui
