/*
 * Flies a pooled shell to a point and reports the hit. run() starts the tween, arrive() sends the
 * event, and dispose() or destory() cancels a flight still under way.
 */
#include "games/zintar/Bullet.h"

#include <cmath>

#include "framework/utils/GameObjectPool.h"
#include "games/zintar/Bubble.h"
#include "games/zintar/GameSingleton.h"

namespace games::zintar {

void Bullet::build() {
  UIGameBase::build();
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
}

void Bullet::run(rt::Ref<Bubble> bubble, rt::Point p) {
  stopFlight();
  bubble_ = std::move(bubble);
  // Each flight starts unpaused, so a pause has to be set after run().
  pause_ = false;
  // From (0, 0) to (300, 400) is 500 px, which takes 0.5 seconds.
  flightSeconds_ = std::hypot(p.x - x(), p.y - y()) / SPEED;
  tween_ = rt::tween::to(content.get(), flightSeconds_,
                         {.props = {{rt::tween::Prop::X, p.x}, {rt::tween::Prop::Y, p.y}},
                          .onComplete = guard(this, [this] { arrive(); })});
  play();
}

void Bullet::arrive() {
  // A handler of the event may drop the last reference to this shell.
  rt::Ref<Bullet> self(this);
  // Cleared before the event, so flying() is already false for its handlers.
  tween_.reset();
  dispatch(GameSingleton::HIT_TARGET, rt::Value(bubble_));
}

void Bullet::setPause(bool v) {
  pause_ = v;
  if (tween_) v ? tween_->pause() : tween_->resume();
  v ? stop() : play();
}

void Bullet::stopFlight() {
  if (tween_) tween_->kill();
  tween_.reset();
}

void Bullet::dispose() {
  rt::Ref<Bullet> self(this);
  stopFlight();
  bubble_ = nullptr;
  pause_ = false;
  stop();
  UIGameBase::dispose();
}

void Bullet::destory() {
  if (destored) return;
  stopFlight();
  bubble_ = nullptr;
  // Stopping the clip needs content, which may be absent here.
  if (content) stop();
  UIGameBase::destory();
}

}  // namespace games::zintar
