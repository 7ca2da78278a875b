/*
 * Shows button states as clip frames: 1 for idle, 2 while pressed, 3 for selected or disabled. The
 * mouse handlers and the two setters all go through show, and up picks the resting frame from the
 * selected flag. While the button is disabled the mouse handlers leave the frame alone.
 */
#include "shell/qrm/myTools/ui/TouchScreenButton.h"

#include "rt/events/MouseEvent.h"

namespace shell::qrm::myTools::ui {

TouchScreenButton::TouchScreenButton(rt::Ref<rt::DisplayObject> skin, bool replace)
    : SkinView(std::move(skin), replace) {
  setMouseChildren(false);  // the button itself is the target
  up();
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TouchScreenButton::onDown);
  addEventListener(rt::MouseEvent::MOUSE_OUT, this, &TouchScreenButton::onUpOrOut);
  addEventListener(rt::MouseEvent::MOUSE_UP, this, &TouchScreenButton::onUpOrOut);
}

// Frame n, or frame 1 when the clip has fewer than n frames.
void TouchScreenButton::show(int frame) {
  rt::MovieClip* c = mc();
  if (!c) return;
  // A two-frame clip asked for frame 3 shows frame 1, so its selected and disabled looks equal the
  // idle one.
  c->gotoAndStop(c->totalFrames() >= frame ? frame : 1);
}

void TouchScreenButton::up() { show(selected() ? 3 : 1); }
void TouchScreenButton::over() { show(2); }

void TouchScreenButton::setEnabled(bool v) {
  SkinView::setEnabled(v);
  // When enabling, the base restores the child setting it saved on disabling, so children are
  // switched off again to keep the button itself the target.
  setMouseChildren(false);
  // up() rather than plain frame 1, so a selected button comes back on frame 3.
  if (v) up();
  else show(3);
}

void TouchScreenButton::setSelected(bool v) {
  SkinView::setSelected(v);
  if (v) show(3);
  else up();
}

void TouchScreenButton::onDown(rt::Event&) {
  if (enabled()) over();
}

void TouchScreenButton::onUpOrOut(rt::Event&) {
  if (enabled()) up();
}

void TouchScreenButton::destory() {
  // The flag is set in SkinView::destory, so a second call returns here and does not touch the
  // listeners again.
  if (destroyed()) return;
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TouchScreenButton::onDown);
  removeEventListener(rt::MouseEvent::MOUSE_OUT, this, &TouchScreenButton::onUpOrOut);
  removeEventListener(rt::MouseEvent::MOUSE_UP, this, &TouchScreenButton::onUpOrOut);
  SkinView::destory();
}

}  // namespace shell::qrm::myTools::ui
