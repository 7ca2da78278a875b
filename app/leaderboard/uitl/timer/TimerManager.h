#pragma once
// The leaderboard's millisecond clock: one repeating 10 ms platform timer
// drives every registered timer. Timers under 100 ms (the short group) step at
// every tick by the time since the tick before; the others (the long group)
// at every tenth tick by the time since the long run before.
//
// The platform fires a repeating timer at most once per frame, so each firing
// runs every 10 ms tick that fell due since the last one, each at its own
// time: time-outs stay within one long period of their delay at any frame rate.
#include <cstdint>
#include <map>
#include <vector>

#include "leaderboard/uitl/timer/IBaseTime.h"
#include "rt/time/TimerQueue.h"

namespace leaderboard::uitl::timer {

class TimerManager {
 public:
  static constexpr int TICK_MS = 10;
  static constexpr int LONG_MS = 100;

  static TimerManager& instance();
  static bool exists();
  // Made once through instance(); a second one throws " TimerManager 单例 ".
  TimerManager();
  ~TimerManager();

  void push(IBaseTime* timer);
  void del(IBaseTime* timer);
  bool contains(const IBaseTime* timer) const;
  int timerNums() const { return timerNums_; }
  void play();

 private:
  using Group = std::map<int, std::vector<IBaseTime*>>;
  void fire();
  void tick(std::int64_t now);
  void runGroup(Group& g, int elapsed);
  static bool erase(Group& g, IBaseTime* t);
  static bool has(const Group& g, const IBaseTime* t);

  Group long_, short_;
  int timerNums_ = 0;
  std::int64_t lastTick_ = 0, lastLong_ = 0, nextTick_ = 0;
  int counter_ = 0;
  rt::TimerId interval_ = 0;
};

}  // namespace leaderboard::uitl::timer
