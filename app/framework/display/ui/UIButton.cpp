/*
 * Pressing shows the pressed frame, and releasing or leaving the skin shows the rest frame, both
 * through virtual methods.
 */
#include "framework/display/ui/UIButton.h"

namespace framework::display::ui {

void UIButton::build() {
  UIGameBase::build();
  content->setMouseChildren(false);
  up();
  addListener(content, rt::MouseEvent::MOUSE_DOWN, &UIButton::onDown);
  addListener(content, rt::MouseEvent::MOUSE_OUT, &UIButton::onOutOrUp);
  addListener(content, rt::MouseEvent::MOUSE_UP, &UIButton::onOutOrUp);
}

void UIButton::up() { stopAtFrame(1); }

// A skin with a single frame stays on frame 1.
void UIButton::over() { stopAtFrame(totalFrames() >= 2 ? 2 : 1); }

}  // namespace framework::display::ui
