#include "rt/time/Timer.h"

#include <cmath>

#include "rt/time/Runtime.h"

namespace rt {

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() {
  TimerId id = id_;
  id_ = 0;
  if (id && Runtime::exists()) Runtime::current().timers().clear(id);
}

bool Timer::running() const { return id_ != 0 && Runtime::exists() && Runtime::current().timers().pending(id_); }

void Timer::setDelay(double ms) {
  delay_ = ms;
  if (id_) {
    stop();
    schedule();
  }
}

void Timer::start() {
  if (running()) return;
  schedule();
}

void Timer::schedule() {
  // The callback pins the timer, so a running timer lives on by itself.
  Ref<Timer> self(this);
  auto ms = static_cast<std::int64_t>(std::llround(delay_ > 0 ? delay_ : 0));
  id_ = Runtime::current().timers().setInterval([self] { self->tick(); }, ms);
}

void Timer::tick() {
  Ref<Timer> keep(this);
  ++count_;
  TimerId id = id_;
  dispatchEvent(make<TimerEvent>(TimerEvent::TIMER));
  // A handler may have stopped or restarted the timer.
  if (id_ != id || id == 0) return;
  if (repeatCount_ > 0 && count_ >= repeatCount_) {
    stop();
    dispatchEvent(make<TimerEvent>(TimerEvent::TIMER_COMPLETE));
  }
}

void Timer::stop() {
  TimerId id = id_;
  if (!id) return;
  Ref<Timer> keep(this);  // clearing drops the callback's pin
  id_ = 0;
  if (Runtime::exists()) Runtime::current().timers().clear(id);
}

void Timer::reset() {
  stop();
  count_ = 0;
}

}  // namespace rt
