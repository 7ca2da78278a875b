#include "games/hoddrim/display/EffectDice.h"

namespace games::hoddrim::display {

void EffectDice::setData(const rt::Value& v) {
  EffectBase::setData(v);
  faceSet_ = false;
}

void EffectDice::update() {
  if (!faceSet_)
    // The face comes in with the die's landing frames.
    if (auto* face = optionalChild<rt::MovieClip>("num_mc")) {
      face->gotoAndStop(static_cast<int>(data().toInt()));
      faceSet_ = true;
    }
  EffectBase::update();
}

}  // namespace games::hoddrim::display
