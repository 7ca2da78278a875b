#pragma once
// The end scene's animation after the time ran out; full-stage art from (0, 0).
#include "framework/display/effect/EffectBase.h"

namespace games::quillop::display {

class EffectLose : public framework::display::effect::EffectBase {
 public:
  EffectLose() : EffectBase("qlp.effect_lose") {}
};

}  // namespace games::quillop::display
