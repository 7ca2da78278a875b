#pragma once
// The colour of a text field's default format: every text set later has it.
#include <cstdint>

#include "rt/display/TextField.h"

namespace games::quillop::utils {

class ColorUtil {
 public:
  static void setColor(rt::TextField* textField, std::uint32_t color);
};

}  // namespace games::quillop::utils
