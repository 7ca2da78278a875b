#pragma once
// The smoke where a fish is destroyed.
#include "framework/display/effect/EffectBase.h"

namespace games::skarnow {

class EffectSmoke : public framework::display::effect::EffectBase {
 public:
  EffectSmoke() : EffectBase("skn.effect_smoke") {}
};

}  // namespace games::skarnow
