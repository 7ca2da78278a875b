/*
 * Shows the "b_wrong" mark with EffectBase's motion and lifetime unchanged.
 */
#pragma once
#include "framework/display/effect/EffectBase.h"

namespace framework::display::effect {

class EffectWrong : public EffectBase {
 public:
  EffectWrong() : EffectBase("b_wrong") {}
};

}  // namespace framework::display::effect
