#pragma once
// The layer above the scenes holding the in-game back button.
#include "framework/display/gameBox/BoxButton.h"
#include "framework/display/ui/UIGameBase.h"
#include "rt/events/MouseEvent.h"

namespace framework::display::gameBox {

class GameBox : public ui::UIGameBase {
 public:
  GameBox() : UIGameBase("b_box") {}
  void build() override;
  void destory() override;

  rt::Ref<BoxButton> back_btn;

 private:
  void onBack(rt::MouseEvent&);
};

}  // namespace framework::display::gameBox
