/*
 * Puts a lock in front of UIButton's up() and over() reactions.
 */
#pragma once
#include "framework/display/ui/UIButton.h"

namespace framework::display::gameBox {

// A UIButton that ignores presses while locked.
class BoxButton : public ui::UIButton {
 public:
  explicit BoxButton(ui::Skin skin = ui::Skin()) : UIButton(std::move(skin)) {}
  bool locked() const { return lock_; }
  // Changes the flag alone; the button keeps its present look until a later reaction gets through.
  void setLocked(bool v) { lock_ = v; }

 protected:
  void up() override {
    if (!lock_) UIButton::up();
  }
  void over() override {
    if (!lock_) UIButton::over();
  }

 private:
  bool lock_ = false;
};

}  // namespace framework::display::gameBox
