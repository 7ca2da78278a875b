/*
 * Turns the barrel to a point, plays the firing clip and sends one FIRE event per shot. shoot()
 * stores the bubble and point and starts the turn, turned() switches to firing, and update() sends
 * the event and returns to idle. setStatus() is the one place that changes frame, clip and
 * updating together.
 */
#include "games/zintar/Cannon.h"

#include <cmath>

#include "framework/utils/MyMaths.h"
#include "games/zintar/Bubble.h"
#include "games/zintar/GameSingleton.h"

namespace games::zintar {

using framework::utils::MyMaths;

void Cannon::build() {
  UIGameBase::build();
  content->setMouseChildren(false);
  content->setMouseEnabled(false);
  setStatus(1);
}

double Cannon::aimAngle(rt::Point from, rt::Point to) {
  // Screen y grows downward: a point straight above gives -90 + 90 = 0, one to the right gives 90,
  // one to the left 270.
  return MyMaths::rToA(std::atan2(to.y - from.y, to.x - from.x)) + 90;
}

double Cannon::normalise(double degrees) {
  // fmod keeps the sign, so the value lies between -360 and 360 and one correction is enough: 270
  // becomes -90, and -180 becomes 180.
  double d = std::fmod(degrees, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// From 170 to -170 the raw difference is -340, which becomes a turn of 20.
double Cannon::turnBy(double rotation, double target) { return normalise(target - rotation); }

rt::Point Cannon::muzzle() const {
  // Undoes the 90 degrees added by aimAngle(): at rotation 0 the muzzle is 142 px straight above
  // the pivot.
  double a = MyMaths::aToR(rotation() - 90);
  return {x() + MUZZLE * std::cos(a), y() + MUZZLE * std::sin(a)};
}

void Cannon::shoot(rt::Ref<Bubble> bubble, rt::Point targetPoint) {
  bubble_ = std::move(bubble);
  targetPoint_ = targetPoint;
  fired_ = false;
  target_ = aimAngle(position(), targetPoint);
  // Rotations read back within (-180, 180]: turn the short way, whichever side the point is on.
  double by = turnBy(rotation(), target_);
  turnSeconds_ = std::abs(by) / TURN_SPEED;
  setStatus(2);
  // Already on target: firing starts before shoot() returns, with no tween.
  if (by == 0) return turned();
  tween_ = rt::tween::to(
      content.get(), turnSeconds_,
      {.props = {{rt::tween::Prop::Rotation, rotation() + by}}, .onComplete = guard(this, [this] { turned(); })});
  // A shot ordered during a pause keeps its turn waiting for setPause(false).
  if (pause_) tween_->pause();
}

void Cannon::turned() {
  tween_.reset();
  setRotation(target_);  // exactly on the target, whatever the tween's last step
  setStatus(3);
}

void Cannon::setStatus(int v) {
  status_ = v;
  if (v == 3) {
    stopAtFrame(2);
    // A skin without a firing animation still fires: an empty clip stands in.
    st_mc_ = optionalChild<rt::MovieClip>("st_mc");
    if (!st_mc_) st_mc_ = rt::make<rt::MovieClip>();
    st_mc_->gotoAndPlay(1);
    if (pause_) st_mc_->stop();
    setUseUpdate(true);
  } else {
    stopAtFrame(1);
    st_mc_ = nullptr;
    setUseUpdate(false);
    // Only idle lets the bubble go; turning and firing still need it for the event.
    if (v == 1) bubble_ = nullptr;
  }
}

void Cannon::setPause(bool v) {
  pause_ = v;
  if (tween_) v ? tween_->pause() : tween_->resume();
  if (status_ == 3 && st_mc_) v ? st_mc_->stop() : st_mc_->play();
}

void Cannon::update() {
  if (pause_ || status_ != 3) return;
  const int frame = st_mc_->currentFrame();
  // With a clip of 5 frames this holds from frame 3, before FIRE_FRAME, so the shot leaves there.
  const bool done = frame >= st_mc_->totalFrames() - 2;
  // A short animation still fires before it ends: a shot is never lost.
  if (!fired_ && (frame >= FIRE_FRAME || done)) {
    // Set before the event, so a nested update cannot fire the same shot twice.
    fired_ = true;
    rt::Ref<Cannon> self(this);
    rt::Value d = rt::Value::map();
    d.set("bubble", rt::Value(bubble_));
    rt::Value p = rt::Value::map();
    p.set("x", rt::Value(targetPoint_.x));
    p.set("y", rt::Value(targetPoint_.y));
    d.set("targetPoint", p);
    dispatch(GameSingleton::FIRE, d);
    // A handler may have destroyed the cannon or changed its status; going idle now would
    // overwrite that.
    if (destored || status_ != 3) return;
  }
  if (done) setStatus(1);
}

void Cannon::destory() {
  if (destored) return;
  if (st_mc_) st_mc_->stop();
  if (tween_) tween_->kill();
  tween_.reset();
  bubble_ = nullptr;
  UIGameBase::destory();
}

}  // namespace games::zintar
