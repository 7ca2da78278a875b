/*
 * Handles the hardware back and menu keys on the stage and cancels their default action. The back
 * key acts on release: the first release sends a quit tip through SHOW_EFFECT and opens a time
 * window, and another one inside that window exits the app. The window is held as a timer id plus
 * a start time, and windowOpen() needs both to agree.
 */
#include "shell/com/manager/KeyboardManager.h"

#include "rt/events/MouseEvent.h"
#include "rt/native/NativeApplication.h"
#include "rt/time/Runtime.h"
#include "shell/com/GameConst.h"
#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/event/vo/ShowEffectEventVO.h"
#include "shell/com/util/LangUtil.h"
#include "shell/mobileTool/vo/AppVO.h"

namespace shell::com::manager {

using mobileTool::vo::AppVO;
using qrm::myTools::pools::Class;

KeyboardManager::KeyboardManager(rt::Stage* stage) : stage_(stage) {
  // Without a stage no listener is added and the object stays idle.
  if (!stage) return;
  stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &KeyboardManager::onKeyDown);
  stage->addEventListener(rt::KeyboardEvent::KEY_UP, this, &KeyboardManager::onKeyUp);
}

KeyboardManager::~KeyboardManager() {
  if (window_) rt::clearTimeout(window_);
  if (rt::Stage* st = stage_.get()) {
    st->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &KeyboardManager::onKeyDown);
    st->removeEventListener(rt::KeyboardEvent::KEY_UP, this, &KeyboardManager::onKeyUp);
  }
}

// The clock is checked as well because a timer callback can run late: 1999 ms after the tip the
// window is open, at 2000 ms it is closed even if window_ is still set.
bool KeyboardManager::windowOpen() const { return window_ != 0 && rt::getTimer() - openedAt_ < EXIT_WINDOW_MS; }

// Cancels the press too, so that a default action tied to key down does not run before onKeyUp()
// decides.
void KeyboardManager::onKeyDown(rt::Event& e) {
  auto* k = dynamic_cast<rt::KeyboardEvent*>(&e);
  if (k && (k->keyCode() == GameConst::KEY_BACK || k->keyCode() == GameConst::KEY_MENU)) e.preventDefault();
}

void KeyboardManager::onKeyUp(rt::Event& e) {
  auto* k = dynamic_cast<rt::KeyboardEvent*>(&e);
  if (!k) return;
  if (k->keyCode() == GameConst::KEY_MENU) {
    e.preventDefault();
    return;
  }
  if (k->keyCode() != GameConst::KEY_BACK) return;
  e.preventDefault();
  if (windowOpen()) {
    rt::native::NativeApplication::instance().exit(0);
    return;
  }
  event::MyEventDispatcher::I().send(
      event::MyEvent::SHOW_EFFECT,
      rt::make<event::vo::ShowEffectEventVO>(&Class::of<display::effect::EffectTips>(), AppVO::CENTER_POINT(), false,
                                             nullptr, 3, util::LangUtil::TIPS_QUIT_GAME));
  // An expired window may still have its timer pending; left alone, that callback would zero the
  // id of the new window.
  if (window_) rt::clearTimeout(window_);
  openedAt_ = rt::getTimer();
  rt::Weak<KeyboardManager> w(this);
  window_ = rt::setTimeout(
      [w] {
        if (rt::Ref<KeyboardManager> self = w.lock()) self->window_ = 0;
      },
      EXIT_WINDOW_MS);
}

}  // namespace shell::com::manager
