/*
 * Plays a list of tweens, waits and calls one after another. The engine calls step, which works
 * from index_ and stepStart_, the time the current step began, and calls finish once step returns
 * true. completeAll and kill are the other ways to end. All of them release the steps and
 * callbacks through letGo, which kill puts off while inStep_ shows that a loop is still on the
 * stack.
 */
#include "rt/tween/Tween.h"

#include <algorithm>

#include "rt/display/DisplayObject.h"
#include "rt/time/Runtime.h"

namespace rt::tween {

Sequence::Sequence() : scope_(scope::current()) {}
Sequence::~Sequence() = default;

Sequence& Sequence::to(DisplayObject* target, double seconds, Vars vars) {
  steps_.push_back({Step::Kind::Tween, target, Ref<Object>(target), seconds, std::move(vars)});
  return *this;
}

Sequence& Sequence::toFields(Ref<Object> owner, double seconds, Vars vars) {
  auto* d = dynamic_cast<DisplayObject*>(owner.get());
  steps_.push_back({Step::Kind::Tween, d, std::move(owner), seconds, std::move(vars)});
  return *this;
}

Sequence& Sequence::wait(double seconds) {
  steps_.push_back({Step::Kind::Wait, nullptr, nullptr, std::max(0.0, seconds), {}});
  return *this;
}

Sequence& Sequence::call(std::function<void()> fn) {
  Vars v;
  // A call step has no field of its own for the function; runCallStep takes it from
  // vars.onComplete.
  v.onComplete = std::move(fn);
  steps_.push_back({Step::Kind::Call, nullptr, nullptr, 0, std::move(v)});
  return *this;
}

Sequence& Sequence::onComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

Ref<Sequence> Sequence::start() {
  Ref<Sequence> self(this);
  if (!begun_) Runtime::current().tweens().add(self);
  return self;
}

double Sequence::clock() const {
  if (engine_) return engine_->clockSeconds();
  return Runtime::exists() ? Runtime::current().now() / 1000.0 : 0;
}

void Sequence::startStep(double now) {
  Step& s = steps_[index_];
  scope::Guard g(scope_);  // the step's tween belongs to the sequence's scope
  // The step's vars are moved into the tween, so a step can be started only once.
  running_ = make<Tween>(s.target, s.pin, s.seconds, std::move(s.vars), false);
  // Armed directly, not through Engine::add: in the engine's list as well, it would be stepped
  // twice per pass.
  running_->arm(engine_, now);
}

bool Sequence::step(double now) {
  if (!active_ || paused_) return false;
  Ref<Sequence> keep(this);
  // A count, not a flag, because a callback run from here may call completeAll, which raises it
  // again.
  ++inStep_;
  // One call can pass several steps. With stepStart_ 10.0, a wait of 0.1 and a tween of 0.2, now =
  // 10.25 ends the wait at 10.1 and puts the tween at 0.75.
  while (active_ && index_ < steps_.size()) {
    Step::Kind kind = steps_[index_].kind;
    if (kind == Step::Kind::Tween) {
      if (!running_) startStep(stepStart_);
      Ref<Tween> t = running_;
      if (t->active()) {
        if (t->paused()) break;
        if (t->step(now)) t->finishInternal();
        else if (t->active()) break;
      }
      if (!active_) break;
      // Ended on time, or was stopped early (then the next step starts now).
      stepStart_ = std::min(t->endTime(), now);
      running_ = nullptr;
      ++index_;
    } else if (kind == Step::Kind::Wait) {
      double end = stepStart_ + steps_[index_].seconds;
      if (now < end) break;
      stepStart_ = end;
      ++index_;
    } else {
      runCallStep();
    }
  }
  --inStep_;
  if (!active_) {
    if (!inStep_) letGo();
    return false;
  }
  // An empty sequence is done on its first step, and its onComplete still runs.
  return index_ >= steps_.size();
}

void Sequence::runCallStep() {
  auto fn = std::move(steps_[index_].vars.onComplete);
  // Advanced before the call, so a completeAll from inside fn goes on with the next step instead
  // of repeating this one.
  ++index_;
  if (fn) {
    scope::Guard g(scope_);
    fn();
  }
}

void Sequence::completeAll() {
  if (!active_) return;
  Ref<Sequence> keep(this);
  ++inStep_;
  while (active_ && index_ < steps_.size()) {
    Step::Kind kind = steps_[index_].kind;
    if (kind == Step::Kind::Tween) {
      if (!running_) startStep(clock());
      Ref<Tween> t = std::move(running_);
      ++index_;
      t->complete();
    } else if (kind == Step::Kind::Wait) {
      ++index_;
    } else {
      runCallStep();
    }
  }
  --inStep_;
  if (active_) finish();
  else if (!inStep_) letGo();
}

void Sequence::finish() {
  if (!active_) return;
  Ref<Sequence> keep(this);
  // Cleared before onComplete runs, so a kill or completeAll from the callback returns at once.
  active_ = false;
  paused_ = false;
  if (engine_) engine_->remove(this);
  auto fn = std::move(onComplete_);
  onComplete_ = nullptr;
  if (fn && scope::alive(scope_)) {
    scope::Guard g(scope_);
    fn();
  }
  letGo();
}

void Sequence::letGo() {
  // The local copy is destroyed last, when the members are already empty, so destructors it sets
  // off never see half-released steps.
  auto steps = std::move(steps_);
  steps_.clear();
  running_ = nullptr;
  onComplete_ = nullptr;
  engine_ = nullptr;
}

void Sequence::pause() {
  if (!active_ || paused_) return;
  paused_ = true;
  pausedAt_ = clock();
}

void Sequence::resume() {
  if (!paused_) return;
  paused_ = false;
  double d = clock() - pausedAt_;
  if (d <= 0) return;
  // Moves the start by the length of the pause: a wait begun at 2.5 and paused from 3.0 to 5.0 now
  // counts from 4.5, still 0.5 in.
  stepStart_ += d;
  if (running_) running_->startTime_ += d;
}

void Sequence::kill() {
  if (!active_) return;
  Ref<Sequence> keep(this);
  active_ = false;
  paused_ = false;
  if (running_) {
    Ref<Tween> t = std::move(running_);
    t->kill();
  }
  if (engine_) engine_->remove(this);
  if (!inStep_) letGo();
}

bool Sequence::touches(const void* p) const {
  if (!p) return false;
  // The running tween is asked first because startStep emptied the vars of its step, so its fields
  // are found only there.
  if (running_ && running_->active() && running_->touches(p)) return true;
  for (std::size_t i = index_; i < steps_.size(); ++i) {
    const Step& s = steps_[i];
    if (s.kind != Step::Kind::Tween) continue;
    if (Tween::same(s.target, p) || Tween::same(s.pin.get(), p)) return true;
    for (auto& f : s.vars.fields)
      if (f.first == p) return true;
  }
  return false;
}

}  // namespace rt::tween
