/*
 * Shows the "b_right" mark with EffectBase's motion and lifetime unchanged.
 */
#pragma once
#include "framework/display/effect/EffectBase.h"

namespace framework::display::effect {

class EffectRight : public EffectBase {
 public:
  EffectRight() : EffectBase("b_right") {}
};

}  // namespace framework::display::effect
