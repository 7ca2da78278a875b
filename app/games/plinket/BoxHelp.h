#pragma once
#include "framework/display/box/BoxBase.h"

namespace games::plinket {

// The sentence bridge's help page: the base's close button and nothing else.
class BoxHelp : public framework::display::box::BoxBase {
 public:
  BoxHelp() : BoxBase("plk.box_help") {}
};

}  // namespace games::plinket
