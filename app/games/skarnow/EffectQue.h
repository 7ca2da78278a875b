#pragma once
// Shown at the middle of the stage when a word is asked.
#include "framework/display/effect/EffectBase.h"

namespace games::skarnow {

class EffectQue : public framework::display::effect::EffectBase {
 public:
  EffectQue() : EffectBase("skn.effect_que") {}
};

}  // namespace games::skarnow
