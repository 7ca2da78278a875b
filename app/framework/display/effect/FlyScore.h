#pragma once
// The rising score change: a sign and the digits of |v| in b_num1, on a pill
// of their width.
#include "framework/display/effect/FlyBase.h"
#include "framework/display/ui/UIScore.h"

namespace framework::display::effect {

class FlyScore : public FlyBase {
 public:
  FlyScore() : FlyBase("b_score_fly") {}
  void build() override;
  // v: the score change, a whole number.
  void setData(const rt::Value& v) override;
  void hideSign();
  void destory() override;

  // The pill behind the sign and digits, where the skin has one: frame n fits n digits.
  rt::Ref<rt::MovieClip> plate;
  rt::Ref<rt::MovieClip> sign;
  rt::Ref<rt::MovieClip> containerScore;
  rt::Ref<ui::UIScore> score;

 private:
  double restX_ = 0, restY_ = 0;
};

}  // namespace framework::display::effect
