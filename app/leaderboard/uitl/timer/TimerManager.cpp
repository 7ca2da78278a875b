/*
 * Steps registered timers from one platform interval: fire() works through the ticks that are due,
 * tick() computes the elapsed time for each group, and runGroup() calls run(). The groups hold
 * bare pointers that the manager does not own, so a timer must be removed before it is destroyed.
 */
#include "leaderboard/uitl/timer/TimerManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "rt/core/Scope.h"
#include "rt/core/Singletons.h"
#include "rt/time/Runtime.h"

namespace leaderboard::uitl::timer {

namespace {
std::unique_ptr<TimerManager>& slot() {
  static auto* s = new std::unique_ptr<TimerManager>();
  return *s;
}
bool& made() {
  static bool m = false;
  return m;
}
}  // namespace

TimerManager& TimerManager::instance() {
  return *rt::singletons::own(
      slot(), [] { return std::make_unique<TimerManager>(); }, [] { slot().reset(); }, 0);
}

bool TimerManager::exists() { return slot() != nullptr; }

TimerManager::TimerManager() {
  if (made()) throw std::logic_error(" TimerManager 单例 ");
  made() = true;
  play();
}

TimerManager::~TimerManager() {
  if (interval_ && rt::Runtime::exists()) rt::clearInterval(interval_);
  made() = false;
}

void TimerManager::play() {
  // Does nothing while the interval is running; without a Runtime interval_ stays 0, so a later
  // call can still start the clock.
  if (interval_ || !rt::Runtime::exists()) return;
  // The clock belongs to the app, not to the game that may be running.
  rt::scope::Guard app(0);
  lastTick_ = lastLong_ = rt::getTimer();
  nextTick_ = lastTick_ + TICK_MS;
  counter_ = 0;
  interval_ = rt::setInterval([this] { fire(); }, TICK_MS);
}

void TimerManager::fire() {
  std::int64_t now = rt::getTimer();
  // A long stall is not caught up tick by tick.
  if (now - nextTick_ > 60000) nextTick_ = now;
  // With nextTick_ at 110 and now at 135, this runs the ticks for 110, 120 and 130 and leaves 140
  // for the next firing.
  while (nextTick_ <= now) {
    tick(nextTick_);
    nextTick_ += TICK_MS;
  }
}

void TimerManager::tick(std::int64_t now) {
  // Measured from the last tick run, so after a skipped stall of 70 s the first step carries the
  // whole gap.
  int shortElapsed = static_cast<int>(now - lastTick_);
  counter_ += TICK_MS;
  if (counter_ >= LONG_MS) {
    counter_ = 0;
    runGroup(long_, static_cast<int>(now - lastLong_));
    lastLong_ = now;
  }
  runGroup(short_, shortElapsed);
  lastTick_ = now;
}

void TimerManager::runGroup(Group& g, int elapsed) {
  // run() may push or remove timers, so the loop walks a copy and looks each pointer up in the
  // live group before using it; a timer destroyed meanwhile is never touched.
  std::vector<IBaseTime*> all;
  for (auto& [d, list] : g) all.insert(all.end(), list.begin(), list.end());
  for (IBaseTime* t : all)
    if (has(g, t)) t->run(elapsed);  // one run may have unregistered another
}

bool TimerManager::has(const Group& g, const IBaseTime* t) {
  for (auto& [d, list] : g)
    if (std::find(list.begin(), list.end(), t) != list.end()) return true;
  return false;
}

bool TimerManager::erase(Group& g, IBaseTime* t) {
  for (auto it = g.begin(); it != g.end(); ++it) {
    auto& list = it->second;
    auto f = std::find(list.begin(), list.end(), t);
    if (f == list.end()) continue;
    list.erase(f);
    // Erasing invalidates the iterator, which is harmless only because the function returns at
    // once.
    if (list.empty()) g.erase(it);
    return true;
  }
  return false;
}

bool TimerManager::contains(const IBaseTime* t) const { return has(long_, t) || has(short_, t); }

void TimerManager::push(IBaseTime* timer) {
  // A second push of the same timer is ignored, so BaseTimer::res() can register again without
  // being stepped twice.
  if (!timer || contains(timer)) return;
  // A delay of 99 goes to the short group, 100 to the long one.
  Group& g = timer->delay() >= LONG_MS ? long_ : short_;
  g[timer->delay()].push_back(timer);
  ++timerNums_;
}

void TimerManager::del(IBaseTime* timer) {
  // Only a real removal lowers the count.
  if (erase(long_, timer) || erase(short_, timer)) --timerNums_;
}

}  // namespace leaderboard::uitl::timer
