#pragma once
// Filters of the race: a button's disabled grey look and a glow highlight.
#include <cstdint>

#include "rt/display/DisplayObject.h"

namespace games::hoddrim::utils {

class DisplayUtil {
 public:
  // Pointer input off and grey (saturation 0) when disabled; on and no filter otherwise.
  static void disbledSimpleButton(rt::DisplayObject* btn, bool isDisbled = true);
  // One glow filter of the colour (alpha 1, blur 8 by 8, strength 3, quality 2).
  static void Highlight(rt::DisplayObject* obj, std::uint32_t color = 0xFFFFFF);
  static void unHighlight(rt::DisplayObject* obj);
  // The colour matrix at saturation 0 (luminance weights 0.3086, 0.6094, 0.082).
  static rt::Filter grey();
};

}  // namespace games::hoddrim::utils
