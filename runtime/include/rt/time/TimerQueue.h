#pragma once
// One-shot and repeating timers on the virtual clock. Ids are never reused
// and never 0; a timer cancelled anywhere (even inside another timer's
// callback in the same frame) does not fire.
#include <cstdint>
#include <functional>
#include <map>

#include "rt/core/Scope.h"

namespace rt {

using TimerId = std::uint64_t;

class TimerQueue {
 public:
  TimerId setTimeout(std::function<void()> fn, std::int64_t ms);
  TimerId setInterval(std::function<void()> fn, std::int64_t ms);
  void clear(TimerId id);
  bool pending(TimerId id) const;
  std::size_t size() const { return timers_.size(); }

  // Fires timers due at or before now, by due time then creation order.
  void fireDue(std::int64_t now);

 private:
  struct T {
    std::int64_t due;
    std::int64_t interval;  // 0: one-shot
    std::function<void()> fn;
    scope::Id scope;
  };
  std::map<TimerId, T> timers_;
  TimerId next_ = 1;
};

// Shortcuts on the current runtime.
TimerId setTimeout(std::function<void()> fn, std::int64_t ms);
TimerId setInterval(std::function<void()> fn, std::int64_t ms);
void clearTimeout(TimerId id);
void clearInterval(TimerId id);

}  // namespace rt
