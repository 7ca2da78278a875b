#pragma once
#include "rt/events/EventDispatcher.h"
#include "rt/time/TimerQueue.h"

namespace rt {

class TimerEvent : public Event {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";
  using Event::Event;
};

// Dispatches "timer" every delay ms, repeatCount times (0: forever), then
// "timerComplete". A running timer keeps itself alive.
class Timer : public EventDispatcher {
 public:
  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;
  double delay() const { return delay_; }
  // While running, the timer restarts with the new delay (the count stays).
  void setDelay(double ms);
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int n) { repeatCount_ = n; }
  int currentCount() const { return count_; }
  bool running() const;
  void start();
  void stop();
  void reset();  // stop and set the count to 0

 private:
  void schedule();
  void tick();
  double delay_;
  int repeatCount_;
  int count_ = 0;
  TimerId id_ = 0;
};

}  // namespace rt
