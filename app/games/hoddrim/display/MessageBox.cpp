/*
 * Hands its text and badge to a Caption and lets mouse input pass by the panel; the stored data is
 * the Caption's pair, which playerVO() and msg() read.
 */
#include "games/hoddrim/display/MessageBox.h"

namespace games::hoddrim::display {

void MessageBox::build() {
  UIGameBase::build();
  caption_.build(*this);
  setMouseEnabled(false);
  setMouseChildren(false);
}

void MessageBox::setData(const rt::Value& v) { UIGameBase::setData(caption_.show(v)); }

void MessageBox::destory() {
  if (destored) return;
  caption_.destory();
  UIGameBase::destory();
}

}  // namespace games::hoddrim::display
