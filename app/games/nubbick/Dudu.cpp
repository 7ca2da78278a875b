#include "games/nubbick/Dudu.h"

#include <cmath>

#include "framework/utils/GameObjectPool.h"

namespace games::nubbick {

void Dudu::init(int r, int c) {
  onIndex(r, c);
  setStatus(1);
}

void Dudu::onIndex(int r, int c) {
  row = r;
  col = c;
}

void Dudu::setStatus(int v) {
  status_ = v;
  stopAtFrame(v);
  // The standing frame's st_mc is a still picture; the running frames' is the run.
  if (v == 2 || v == 3) child<rt::MovieClip>("st_mc")->gotoAndPlay(1);
}

void Dudu::move(const rt::Point& p, double second, std::function<void()> callback) {
  endMotion();
  callback_ = std::move(callback);
  rt::tween::Vars vars;
  vars.props = {{rt::tween::Prop::X, p.x}, {rt::tween::Prop::Y, p.y}};
  // On whole pixels on the way, so the cat's picture is drawn once and moved.
  vars.onUpdate = guard(this, [this] { setPosition({std::round(x()), std::round(y())}); });
  vars.onComplete = guard(this, [this, p] {
    setPosition(p);
    tween_.reset();
    std::function<void()> cb = std::move(callback_);
    if (cb) cb();
  });
  tween_ = rt::tween::to(content.get(), second > 0 ? second : 0.3, std::move(vars));
}

void Dudu::run(const rt::Point& p, std::function<void()> callback) {
  endMotion();
  callback_ = std::move(callback);
  target_ = p.x;
  if (target_ < x()) {
    setStatus(2);
    speed_ = -SPEED;
  } else {
    setStatus(3);
    speed_ = SPEED;
  }
  setUseUpdate(true);
}

void Dudu::update() {
  double before = target_ - x();
  setX(x() + speed_);
  double after = target_ - x();
  // Close enough, or at or past the target (a run over a narrow cell would never end).
  if (std::abs(after) >= ARRIVE && before * after > 0) return;
  setX(target_);
  setUseUpdate(false);
  rt::Ref<Dudu> self(this);
  std::function<void()> cb = std::move(callback_);
  if (cb) cb();
}

void Dudu::endMotion() {
  setUseUpdate(false);
  callback_ = nullptr;
  if (tween_) {
    rt::Ref<rt::tween::Tween> t = std::move(tween_);
    t->kill();
  }
}

void Dudu::stopAnimation() {
  if (rt::MovieClip* st = optionalChild<rt::MovieClip>("st_mc")) st->stop();
}

void Dudu::dispose() {
  rt::Ref<Dudu> self(this);
  endMotion();
  stopAnimation();
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPool::disposeObject(self);
}

void Dudu::destory() {
  if (destored) return;
  endMotion();
  stopAnimation();
  UIGameBase::destory();
}

}  // namespace games::nubbick
