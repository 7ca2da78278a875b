/*
 * Shows figure and participant type on two clips, each one frame past its value: show(3, 1) stops
 * at frames 4 and 2.
 */
#include "games/hoddrim/display/PlayerIcon.h"

namespace games::hoddrim::display {

void PlayerIcon::build() {
  UIGameBase::build();
  show(0, 0);
}

void PlayerIcon::show(int playerID, int playerType) {
  id_ = playerID;
  type_ = playerType;
  stopAtFrame(playerID + 1);
  child<rt::MovieClip>("st_mc")->gotoAndStop(playerType + 1);
}

}  // namespace games::hoddrim::display
