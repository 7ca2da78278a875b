/*
 * Makes the figure a single mouse target that starts as not taking part; setType() keeps type and
 * frame together.
 */
#include "games/hoddrim/display/PlayerButton.h"

namespace games::hoddrim::display {

void PlayerButton::build() {
  UIGameBase::build();
  content->setMouseChildren(false);
  setType(0);
}

void PlayerButton::setType(int t) {
  type_ = t;
  stopAtFrame(t + 1);
}

}  // namespace games::hoddrim::display
