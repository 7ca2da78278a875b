#pragma once
// The disabled look of a button: grey (a colour matrix of saturation 0), and no input.
#include <vector>

#include "framework/display/ui/UIGameBase.h"
#include "rt/display/Filter.h"

namespace games::nubbick {

class DisplayUtil {
 public:
  static void disbledSimpleButton(framework::display::ui::UIGameBase* btn, bool isDisbled = true);
  // One shared list: the grey filter.
  static const std::vector<rt::Filter>& getDisbledFilters();
  // The colour matrix that keeps s of each colour and puts 1 - s of its grey in.
  static rt::ColorMatrixFilter saturation(double s);
};

}  // namespace games::nubbick
