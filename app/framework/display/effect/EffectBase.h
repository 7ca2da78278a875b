#pragma once
// A short-lived pooled effect: kind 1 plays its animation, kind 2 drops in
// and out as a banner, kind 3 fades out as a note.
#include <functional>

#include "framework/display/ui/UIGameBase.h"
#include "rt/tween/Tween.h"

namespace framework::display::effect {

class EffectBase : public ui::UIGameBase {
 public:
  explicit EffectBase(ui::Skin skin = ui::Skin()) : UIGameBase(std::move(skin)) {}
  void build() override;

  virtual void startEffect(int type = 1, std::function<void()> callBack = nullptr);
  void dispose() override;
  void destory() override;
  int type() const { return type_; }
  // How far the answer marks (b_right, b_wrong) reach from their centre at
  // their largest: the ring's radius and stroke at the overshoot's 1.25.
  static constexpr double REACH = 120;

 protected:
  void update() override;
  virtual void endEffect();

 private:
  void stopMotion();
  int type_ = 1;
  std::function<void()> callBack_;
  rt::Weak<rt::tween::Sequence> seq_;
};

}  // namespace framework::display::effect
