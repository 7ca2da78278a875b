/*
 * Finds the marks in the skin once, then shows a value by setting each mark to its full or empty
 * frame.
 */
#include "framework/display/ui/HP.h"

#include <algorithm>

#include "framework/utils/MyMaths.h"

namespace framework::display::ui {

void HP::build() {
  UIGameBase::build();
  for (rt::DisplayObject* o : utils::MyMaths::buildList(content.get(), "hp"))
    if (auto* m = dynamic_cast<rt::MovieClip*>(o)) marks_.push_back(m);
  // value_ starts at -1, so this first call always passes the equality check and draws.
  setValue(maxHp());
}

void HP::setValue(int v) {
  if (v == value_) return;
  // With 3 marks, 5 becomes 3, and 2 gives frames 1, 1, 2.
  value_ = std::clamp(v, 0, maxHp());
  for (int k = 1; k <= maxHp(); ++k) marks_[static_cast<std::size_t>(k - 1)]->gotoAndStop(k <= value_ ? 1 : 2);
}

rt::MovieClip* HP::curMC() const { return value_ > 0 ? marks_[static_cast<std::size_t>(value_ - 1)] : nullptr; }

}  // namespace framework::display::ui
