/*
 * Turns a score change into a sign frame, digits and a plate frame, then leaves the flight to
 * FlyBase. The laid-out place of containerScore is remembered in build(), because hideSign() moves
 * it and setData() must put it back.
 */
#include "framework/display/effect/FlyScore.h"

#include <algorithm>
#include <cstdlib>

namespace framework::display::effect {

void FlyScore::build() {
  FlyBase::build();
  plate = rt::Ref<rt::MovieClip>(getClipByName("plate"));
  sign = rt::Ref<rt::MovieClip>(getClipByName("sign"));
  containerScore = rt::Ref<rt::MovieClip>(getClipByName("containerScore"));
  if (!containerScore) {
    containerScore = rt::make<rt::MovieClip>();
    addChild(containerScore);
  }
  restX_ = containerScore->x();
  restY_ = containerScore->y();
  score = rt::make<ui::UIScore>(containerScore.get(), std::string("b_num1"));
  score->align = ui::UIScore::ALIGN_LEFT;
  score->spacing = 27;
}

void FlyScore::setData(const rt::Value& v) {
  FlyBase::setData(v);
  // For -120 the sign goes to frame 2, the digits read 120 and the plate goes to frame 3.
  long long n = v.toInt();
  if (sign) {
    sign->gotoAndStop(n < 0 ? 2 : 1);
    sign->setVisible(true);
  }
  score->setScore(static_cast<int>(std::llabs(n)));
  // A number with more digits than the plate has frames gets the last frame.
  if (plate) plate->gotoAndStop(std::clamp(static_cast<int>(score->digits().size()), 1, plate->totalFrames()));
  containerScore->setX(restX_);
  containerScore->setY(restY_);
}

void FlyScore::hideSign() {
  if (sign) sign->setVisible(false);
  containerScore->setX(0);
  containerScore->setY(0);
}

void FlyScore::destory() {
  if (destored) return;
  score->destory();
  FlyBase::destory();
}

}  // namespace framework::display::effect
