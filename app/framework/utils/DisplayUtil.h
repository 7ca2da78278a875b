#pragma once
// Filters the games share: a button's disabled look (grey, no input) and a
// glow highlight.
#include <cstdint>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "rt/display/Filter.h"

namespace framework::display::ui {
class UIGameBase;
}

namespace framework::utils {

class DisplayUtil {
 public:
  // Disabled: pointer input off and grey (saturation 0); enabled: input on and no filter.
  static void disbledSimpleButton(rt::DisplayObject* btn, bool isDisbled = true);
  // The same for a skin wrapper, whose enabled state follows as well.
  static void disbledSimpleButton(display::ui::UIGameBase* btn, bool isDisbled = true);
  // One shared list: the grey filter.
  static const std::vector<rt::Filter>& getDisbledFilters();
  // The colour matrix that keeps s of each colour and puts 1 - s of its grey
  // in (luminance weights 0.3086, 0.6094, 0.082).
  static rt::ColorMatrixFilter saturation(double s);
  // One glow of the colour (alpha 1, blur 8 by 8, strength 3).
  static void Highlight(rt::DisplayObject* obj, std::uint32_t color = 0xFFFFFF);
  static void unHighlight(rt::DisplayObject* obj);
};

}  // namespace framework::utils
