#pragma once
// A shell on "znt.bullet": flies straight to a point at 1000 px a second and
// sends "Zintar_命中目标" with its bubble there. Pooled; back in the pool it
// holds no bubble and no tween.
#include "framework/display/ui/UIGameBase.h"
#include "games/zintar/Bubble.h"
#include "rt/tween/Tween.h"

namespace games::zintar {

class Bullet : public framework::display::ui::UIGameBase {
 public:
  static constexpr double SPEED = 1000;  // px a second

  Bullet() : UIGameBase("znt.bullet") {}
  void build() override;

  // The caller places the shell first.
  void run(rt::Ref<Bubble> bubble, rt::Point targetPoint);
  Bubble* bubble() const { return bubble_.get(); }
  bool flying() const { return static_cast<bool>(tween_); }
  double flightSeconds() const { return flightSeconds_; }
  bool pause() const { return pause_; }
  void setPause(bool v);
  void dispose() override;
  void destory() override;

 private:
  void arrive();
  void stopFlight();
  rt::Ref<rt::tween::Tween> tween_;
  rt::Ref<Bubble> bubble_;
  double flightSeconds_ = 0;
  bool pause_ = false;
};

}  // namespace games::zintar
