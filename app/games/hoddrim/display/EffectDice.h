#pragma once
// The die's roll: its animation shows face n (the data) on the child num_mc
// from the frame on which that child appears.
#include "framework/display/effect/EffectBase.h"

namespace games::hoddrim::display {

class EffectDice : public framework::display::effect::EffectBase {
 public:
  EffectDice() : EffectBase("hdm.effect_dice") {}
  void setData(const rt::Value& v) override;
  bool faceSet() const { return faceSet_; }

 protected:
  void update() override;

 private:
  bool faceSet_ = false;
};

}  // namespace games::hoddrim::display
