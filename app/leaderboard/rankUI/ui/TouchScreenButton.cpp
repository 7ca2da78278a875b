/*
 * Turns pointer events on the skin clip into frame changes through show(), with the selected and
 * enabled flags kept in UIBase. Press, leave and release are ignored while disabled, so frame 3
 * stays put.
 */
#include "leaderboard/rankUI/ui/TouchScreenButton.h"

#include "rt/events/MouseEvent.h"

namespace leaderboard::rankUI::ui {

TouchScreenButton::TouchScreenButton(const Skin& skin) : UIBase(skin) {
  content->setMouseChildren(false);
  up();
  down_ = content->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
    if (enabled()) over();
  });
  out_ = content->addEventListener(rt::MouseEvent::MOUSE_OUT, [this](rt::Event&) {
    if (enabled()) up();
  });
  release_ = content->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) {
    if (enabled()) up();
  });
}

void TouchScreenButton::show(int frame) {
  // A skin with two frames asked for frame 3 shows frame 1.
  if (frame > content->totalFrames()) frame = 1;
  content->gotoAndStop(frame);
}

// A selected button returns to frame 3 after a press, not to frame 1.
void TouchScreenButton::up() { show(selected() ? 3 : 1); }
void TouchScreenButton::over() { show(2); }

void TouchScreenButton::setEnabled(bool v) {
  UIBase::setEnabled(v);
  if (v) up();
  else show(3);
}

void TouchScreenButton::setSelected(bool v) {
  UIBase::setSelected(v);
  if (v) show(3);
  else up();
}

void TouchScreenButton::destory() {
  // The listeners sit on the clip and capture this wrapper, so they are taken off by id before the
  // base teardown.
  content->removeEventListener(down_);
  content->removeEventListener(out_);
  content->removeEventListener(release_);
  UIBase::destory();
}

}  // namespace leaderboard::rankUI::ui
