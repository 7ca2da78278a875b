#pragma once
// Asks whether to end the race: yes ends it and shows the cover; the close
// button goes back to the race.
#include "framework/display/box/BoxBase.h"
#include "rt/events/MouseEvent.h"

namespace games::hoddrim::box {

class BoxQuitGame : public framework::display::box::BoxBase {
 public:
  BoxQuitGame() : BoxBase("hdm.box_quit_game") {}
  void build() override;
  rt::MovieClip* yes_btn = nullptr;

 private:
  void onYes(rt::MouseEvent&);
};

}  // namespace games::hoddrim::box
