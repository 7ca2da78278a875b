#pragma once
// The half-dark backdrop of a cut-scene or the win box: a black rectangle
// over the logical stage from its own origin, alpha 0.5; pooled.
#include "rt/display/Sprite.h"

namespace games::hoddrim::display {

class Black : public rt::Sprite {
 public:
  Black();
  void dispose();
  std::string className() const override { return "Black"; }
};

}  // namespace games::hoddrim::display
