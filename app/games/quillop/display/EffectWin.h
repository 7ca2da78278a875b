#pragma once
// The end scene's animation after a filled grid; full-stage art from (0, 0).
#include "framework/display/effect/EffectBase.h"

namespace games::quillop::display {

class EffectWin : public framework::display::effect::EffectBase {
 public:
  EffectWin() : EffectBase("qlp.effect_win") {}
};

}  // namespace games::quillop::display
