#include "framework/display/ui/UIButton.h"

namespace framework::display::ui {

void UIButton::build() {
  UIGameBase::build();
  content->setMouseChildren(false);
  up();
  content->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &UIButton::onDown);
  content->addEventListener(rt::MouseEvent::MOUSE_OUT, this, &UIButton::onOutOrUp);
  content->addEventListener(rt::MouseEvent::MOUSE_UP, this, &UIButton::onOutOrUp);
}

void UIButton::up() { stopAtFrame(1); }

void UIButton::over() { stopAtFrame(totalFrames() >= 2 ? 2 : 1); }

void UIButton::destory() {
  if (destored) return;
  content->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &UIButton::onDown);
  content->removeEventListener(rt::MouseEvent::MOUSE_OUT, this, &UIButton::onOutOrUp);
  content->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &UIButton::onOutOrUp);
  UIGameBase::destory();
}

}  // namespace framework::display::ui
