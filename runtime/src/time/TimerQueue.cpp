#include "rt/time/TimerQueue.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "rt/time/Runtime.h"

namespace rt {

TimerQueue::~TimerQueue() { clearAll(); }

TimerId TimerQueue::add(std::function<void()> fn, std::int64_t ms, bool repeating) {
  if (ms < 0) ms = 0;
  TimerId id = next_++;
  timers_.emplace(id, T{clockNow() + ms, ms, std::move(fn), scope::current(), repeating});
  return id;
}

TimerId TimerQueue::setTimeout(std::function<void()> fn, std::int64_t ms) { return add(std::move(fn), ms, false); }

TimerId TimerQueue::setInterval(std::function<void()> fn, std::int64_t ms) { return add(std::move(fn), ms, true); }

void TimerQueue::clear(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  // The callback may own the last reference to something whose destructor
  // clears timers: let it go only after the map is consistent again.
  auto fn = std::move(it->second.fn);
  timers_.erase(it);
}

void TimerQueue::clearAll() {
  auto old = std::move(timers_);
  timers_.clear();
  old.clear();
}

bool TimerQueue::pending(TimerId id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && scope::alive(it->second.scope);
}

void TimerQueue::fireDue(std::int64_t now) {
  now_ = now;
  std::vector<std::function<void()>> dropped;
  std::vector<std::pair<std::int64_t, TimerId>> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (!scope::alive(it->second.scope)) {
      dropped.push_back(std::move(it->second.fn));
      it = timers_.erase(it);
      continue;
    }
    if (it->second.due <= now) due.emplace_back(it->second.due, it->first);
    ++it;
  }
  dropped.clear();
  // Ids grow with creation, so (due, id) is due time then creation order.
  std::sort(due.begin(), due.end());

  for (auto& [when, id] : due) {
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;  // cleared by an earlier callback
    T& t = it->second;
    if (!scope::alive(t.scope)) {
      clear(id);
      continue;
    }
    scope::Id sc = t.scope;
    bool repeating = t.repeating;
    std::function<void()> fn = std::move(t.fn);
    if (repeating) t.due += t.interval;
    else timers_.erase(it);
    {
      scope::Guard g(sc);
      if (fn) fn();
    }
    if (repeating) {
      // Still there unless the callback cleared it; ids are never reused.
      auto again = timers_.find(id);
      if (again != timers_.end() && !again->second.fn) again->second.fn = std::move(fn);
    }
  }
}

TimerId setTimeout(std::function<void()> fn, std::int64_t ms) {
  return Runtime::current().timers().setTimeout(std::move(fn), ms);
}

TimerId setInterval(std::function<void()> fn, std::int64_t ms) {
  return Runtime::current().timers().setInterval(std::move(fn), ms);
}

void clearTimeout(TimerId id) {
  if (Runtime::exists()) Runtime::current().timers().clear(id);
}

void clearInterval(TimerId id) { clearTimeout(id); }

}  // namespace rt
