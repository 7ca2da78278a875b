#pragma once
// A word-wrapped label that must not wrap: its field would break a word
// between any two characters, so a text too wide for the field gets a
// smaller font instead.
#include <string>

#include "framework/display/text/MultiLineTxtItem.h"

namespace games::wordkit {

class OneLine {
 public:
  // Shows text in size, or in the largest smaller whole size (down to
  // minSize) at which it stands on one line within the field.
  static void show(framework::display::text::MultiLineTxtItem& item, const std::string& text, double size,
                   double minSize);
};

}  // namespace games::wordkit
