/*
 * Makes the button a single mouse target that starts unselected, with setSelected() changing flag
 * and frame together.
 */
#include "games/hoddrim/display/MapButton.h"

namespace games::hoddrim::display {

void MapButton::build() {
  UIGameBase::build();
  content->setMouseChildren(false);
  setSelected(false);
}

void MapButton::setSelected(bool v) {
  selected_ = v;
  stopAtFrame(v ? 2 : 1);
}

}  // namespace games::hoddrim::display
