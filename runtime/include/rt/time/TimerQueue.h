#pragma once
// One-shot and repeating timers on the virtual clock. Ids are never reused
// and never 0; a timer cancelled anywhere (even inside another timer's
// callback in the same frame) does not fire. Callbacks run inside the scope
// current when the timer was made and are dropped once that scope is closed.
#include <cstdint>
#include <functional>
#include <map>

#include "rt/core/Scope.h"

namespace rt {

using TimerId = std::uint64_t;

class TimerQueue {
 public:
  // clock: the time new timers count from (the runtime's clock); without it,
  // the time of the latest fireDue.
  explicit TimerQueue(const std::int64_t* clock = nullptr) : clock_(clock) {}
  ~TimerQueue();
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  TimerId setTimeout(std::function<void()> fn, std::int64_t ms);
  // Re-armed from its due time (no drift); fires at most once per fireDue.
  TimerId setInterval(std::function<void()> fn, std::int64_t ms);
  void clear(TimerId id);
  // Drops every timer without calling it.
  void clearAll();
  bool pending(TimerId id) const;
  std::size_t size() const { return timers_.size(); }

  // Fires timers due at or before now, by due time then creation order.
  // Timers made during the call fire on a later call at the earliest.
  void fireDue(std::int64_t now);

 private:
  struct T {
    std::int64_t due;
    std::int64_t interval;  // 0: one-shot
    std::function<void()> fn;
    scope::Id scope;
    bool repeating;
  };
  TimerId add(std::function<void()> fn, std::int64_t ms, bool repeating);
  std::int64_t clockNow() const { return clock_ ? *clock_ : now_; }
  std::map<TimerId, T> timers_;
  TimerId next_ = 1;
  const std::int64_t* clock_;
  std::int64_t now_ = 0;
};

// Shortcuts on the current runtime.
TimerId setTimeout(std::function<void()> fn, std::int64_t ms);
TimerId setInterval(std::function<void()> fn, std::int64_t ms);
void clearTimeout(TimerId id);
void clearInterval(TimerId id);

}  // namespace rt
