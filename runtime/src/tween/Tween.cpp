/*
 * Moves a set of channels, each a display property or a plain double, from a start to an end
 * value. arm fixes the start time, begin reads the present values and claims the channels through
 * Engine::overwrite, and step writes eased values and returns true when time is up, leaving
 * finishInternal to its caller. Finishing and killing both go through stop, which leaves the
 * engine's list, and then letGo, which drops target and callbacks.
 */
#include "rt/tween/Tween.h"

#include <algorithm>

#include "rt/display/DisplayObject.h"
#include "rt/time/Runtime.h"

namespace rt::tween {

namespace {
std::uint64_t nextSerial = 1;
}

Tween::Tween(DisplayObject* target, Ref<Object> pin, double seconds, Vars vars, bool from)
    : target_(target), pin_(std::move(pin)), duration_(seconds > 0 ? seconds : 0), vars_(std::move(vars)), from_(from),
      scope_(scope::current()), serial_(nextSerial++) {
  // Properties need a target and are dropped without one. The start stays 0 until begin reads the
  // real value.
  if (target_)
    for (auto& [p, v] : vars_.props) channels_.push_back({p, nullptr, 0, v, false, true});
  for (auto& [f, v] : vars_.fields)
    if (f) channels_.push_back({Prop::X, f, 0, v, false, true});
}

Tween::~Tween() = default;

double Tween::clock() const {
  if (engine_) return engine_->clockSeconds();
  return Runtime::exists() ? Runtime::current().now() / 1000.0 : 0;
}

void Tween::arm(Engine* engine, double createdAt) {
  engine_ = engine;
  active_ = true;
  startTime_ = createdAt + std::max(0.0, vars_.delay);
  // A delayed tween is begun by step instead, so it starts from the values found after the delay.
  if (vars_.delay <= 0) begin(startTime_);
}

double Tween::read(const Channel& c) const {
  if (c.field) return *c.field;
  if (!target_) return 0;
  switch (c.prop) {
    case Prop::X: return target_->x();
    case Prop::Y: return target_->y();
    case Prop::ScaleX: return target_->scaleX();
    case Prop::ScaleY: return target_->scaleY();
    case Prop::Rotation: return target_->rotation();
    case Prop::Alpha: return target_->alpha();
    case Prop::Width: return target_->width();
    case Prop::Height: return target_->height();
  }
  return 0;
}

void Tween::write(const Channel& c, double v) {
  if (c.field) {
    *c.field = v;
    return;
  }
  if (!target_) return;
  switch (c.prop) {
    case Prop::X: target_->setX(v); break;
    case Prop::Y: target_->setY(v); break;
    case Prop::ScaleX: target_->setScaleX(v); break;
    case Prop::ScaleY: target_->setScaleY(v); break;
    case Prop::Rotation: target_->setRotation(v); break;
    case Prop::Alpha: target_->setAlpha(v); break;
    case Prop::Width: target_->setWidth(v); break;
    case Prop::Height: target_->setHeight(v); break;
  }
}

void Tween::begin(double now) {
  if (begun_) return;
  begun_ = true;
  startTime_ = now;
  for (auto& c : channels_) {
    double present = read(c);
    if (from_) {
      // The given value becomes the start and is written at once: with alpha at 1, a from of 0
      // sets alpha to 0 now and animates back to 1.
      c.start = c.end;
      c.end = present;
      write(c, c.start);
    } else {
      c.start = present;
    }
    c.started = true;
  }
  if (engine_) engine_->overwrite(this);
}

bool Tween::step(double now) {
  if (!active_ || paused_) return false;
  if (!begun_) {
    if (now < startTime_) return false;
    // Begins at the planned time, not at now: with a start at 0.5 and a step at 0.516, 0.016
    // seconds already count.
    begin(startTime_);
  }
  double p = duration_ > 0 ? (now - startTime_) / duration_ : 1;
  bool done = p >= 1;
  double k = done ? 1 : applyEase(vars_.ease, std::max(0.0, p));
  // The last write uses c.end itself, so no rounding is left in the final value.
  for (auto& c : channels_)
    if (c.live) write(c, done ? c.end : c.start + (c.end - c.start) * k);
  if (vars_.onUpdate) {
    // Moved out while it runs: it may kill this tween.
    auto fn = std::move(vars_.onUpdate);
    {
      scope::Guard g(scope_);
      fn();
    }
    // Put back only if the tween still runs and the callback set no new one; otherwise a killed
    // tween would keep its captures.
    if (active_ && !vars_.onUpdate) vars_.onUpdate = std::move(fn);
  }
  return done && active_;
}

void Tween::stop() {
  active_ = false;
  paused_ = false;
  if (engine_) engine_->remove(this);
}

void Tween::letGo() {
  // The target goes last, after whatever the callbacks captured.
  Ref<Object> pin = std::move(pin_);
  // Locals are destroyed in reverse order, so declaring pin before vars is what keeps the target
  // until last.
  Vars vars = std::move(vars_);
  vars_ = Vars{};
  target_ = nullptr;
  engine_ = nullptr;
  // The owner of these doubles may be gone after this, so no channel may keep pointing at them.
  for (auto& c : channels_) c.field = nullptr;
}

void Tween::finishInternal() {
  if (!active_) return;
  Ref<Tween> keep(this);
  // Stopped before onComplete runs, so the callback already finds this tween inactive and can kill
  // it without effect.
  stop();
  auto fn = std::move(vars_.onComplete);
  vars_.onComplete = nullptr;
  Ref<Object> pin = pin_;  // alive through the completion
  if (fn && scope::alive(scope_)) {
    scope::Guard g(scope_);
    fn();
  }
  letGo();
}

void Tween::kill() {
  if (!active_) return;
  Ref<Tween> keep(this);
  stop();
  letGo();
}

void Tween::complete() {
  if (!active_) return;
  Ref<Tween> keep(this);
  // A from tween learns its end value only in begin, so one still in its delay has to begin before
  // the ends are written.
  if (!begun_) begin(clock());
  for (auto& c : channels_)
    if (c.live) write(c, c.end);
  if (vars_.onUpdate) {
    auto fn = std::move(vars_.onUpdate);
    scope::Guard g(scope_);
    fn();
  }
  finishInternal();
}

void Tween::pause() {
  if (!active_ || paused_) return;
  paused_ = true;
  pausedAt_ = clock();
}

void Tween::resume() {
  if (!paused_) return;
  paused_ = false;
  double d = clock() - pausedAt_;
  // Shifting the start keeps the progress reached before the pause, and also what was left of a
  // delay.
  if (d > 0) startTime_ += d;
}

bool Tween::same(const Object* o, const void* p) {
  // With several base classes the Object part and the whole object can have different addresses; a
  // caller may pass either.
  return o && p && (static_cast<const void*>(o) == p || dynamic_cast<const void*>(o) == p);
}

bool Tween::touches(const void* p) const {
  if (!p) return false;
  if (same(target_, p) || same(pin_.get(), p)) return true;
  for (auto& c : channels_)
    if (c.live && c.field == p) return true;
  return false;
}

}  // namespace rt::tween
