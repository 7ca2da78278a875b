#pragma once
// A tip shown as an effect: a figure badge beside a text.
#include "framework/display/effect/EffectBase.h"
#include "games/hoddrim/display/Caption.h"

namespace games::hoddrim::display {

class EffectTips : public framework::display::effect::EffectBase {
 public:
  EffectTips() : EffectBase("hdm.effect_tips") {}
  void build() override;
  void setData(const rt::Value& v) override;
  vo::PlayerVO* playerVO() const { return Caption::playerVO(data()); }
  std::string msg() const { return Caption::msg(data()); }
  PlayerIcon* icon() const { return caption_.icon.get(); }
  void destory() override;

 private:
  Caption caption_;
};

}  // namespace games::hoddrim::display
