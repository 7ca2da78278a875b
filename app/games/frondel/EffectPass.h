#pragma once
#include "framework/display/effect/EffectBase.h"

namespace games::frondel {

// The "level passed" banner on "frd.effect_pass", always dropped in and out (kind 2).
class EffectPass : public framework::display::effect::EffectBase {
 public:
  EffectPass() : EffectBase("frd.effect_pass") {}
};

}  // namespace games::frondel
