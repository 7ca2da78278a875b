#pragma once
// A clip button: frame 1 at rest, frame 2 pressed; the skin takes the pointer as one piece.
#include "framework/display/ui/UIGameBase.h"
#include "rt/events/MouseEvent.h"

namespace framework::display::ui {

class UIButton : public UIGameBase {
 public:
  explicit UIButton(Skin skin = Skin()) : UIGameBase(std::move(skin)) {}
  void build() override;
  virtual bool selected() const { return selected_; }
  virtual void setSelected(bool v) { selected_ = v; }

 protected:
  virtual void up();
  virtual void over();

 private:
  void onDown(rt::MouseEvent&) { over(); }
  void onOutOrUp(rt::MouseEvent&) { up(); }
  bool selected_ = false;
};

}  // namespace framework::display::ui
