#pragma once
// The cannon: turns at 200 degrees a second toward a tapped point, then plays
// its firing animation and sends "Zintar_发弹" once per shot.
//   1 idle (frame 1), 2 turning (frame 1, the turn tween running),
//   3 firing (frame 2, its st_mc played from frame 1).
// Rotation 0 points the barrel up, growing clockwise; the skin's origin is the pivot.
#include "framework/display/ui/UIGameBase.h"
#include "games/zintar/Bubble.h"
#include "rt/tween/Tween.h"

namespace games::zintar {

class Cannon : public framework::display::ui::UIGameBase {
 public:
  static constexpr double TURN_SPEED = 200;  // degrees a second
  static constexpr int FIRE_FRAME = 8;       // of st_mc
  static constexpr double MUZZLE = 142;      // px from the pivot along the barrel

  explicit Cannon(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  // The rotation that points the barrel from `from` at `to`.
  static double aimAngle(rt::Point from, rt::Point to);
  // The shortest signed turn from one rotation to another, in (-180, 180].
  static double turnBy(double rotation, double target);
  // An angle in degrees as a rotation reads back, in (-180, 180].
  static double normalise(double degrees);

  void shoot(rt::Ref<Bubble> bubble, rt::Point targetPoint);
  // Where a shell leaves the barrel at the present rotation, in the parent's space.
  rt::Point muzzle() const;

  int status() const { return status_; }
  void setStatus(int v);
  bool pause() const { return pause_; }
  void setPause(bool v);
  double targetAngle() const { return target_; }
  // Seconds of the latest turn (0 when none was needed).
  double turnSeconds() const { return turnSeconds_; }
  rt::MovieClip* st_mc() const { return st_mc_.get(); }
  void destory() override;

 protected:
  void update() override;

 private:
  void turned();
  rt::Ref<rt::tween::Tween> tween_;
  rt::Ref<rt::MovieClip> st_mc_;
  rt::Ref<Bubble> bubble_;
  rt::Point targetPoint_;
  double target_ = 0;
  double turnSeconds_ = 0;
  int status_ = 0;
  bool fired_ = false;
  bool pause_ = false;
};

}  // namespace games::zintar
