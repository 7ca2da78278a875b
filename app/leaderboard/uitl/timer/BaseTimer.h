#pragma once
// A timer on the leaderboard's millisecond clock: fires "timerEvent_enterFrame"
// at most once per step once its delay has accrued (overshoot dropped), and
// after its last repeat stops fully and fires "timerEvent_complete".
#include "leaderboard/uitl/timer/IBaseTime.h"
#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

namespace leaderboard::uitl::timer {

class BaseTimer : public rt::EventDispatcher, public IBaseTime {
 public:
  // Made stopped and registered with the clock.
  explicit BaseTimer(int delay = 1000, int repeatCount = 0);
  ~BaseTimer() override;

  // Accrued time and repeats back to 0, stopped, registered again.
  void res();
  // With reset the repeat count restarts first; a used-up timer stays stopped.
  void start(bool reset = false);
  // A full stop also forgets the accrued time.
  void stop(bool fully = true);
  void dispose() override;
  void run(int elapsedMs) override;

  int delay() const override { return delay_; }
  // For a pooled timer taken again with another period (it re-registers).
  void setDelay(int ms);
  int repeatCount() const { return repeatCount_; }
  int nowRepeatCount() const { return nowRepeatCount_; }
  bool isStop() const { return isStop_; }
  int accrued() const { return accrued_; }

  rt::Value exData;

 private:
  int delay_;
  int repeatCount_;
  int nowRepeatCount_ = 0;
  bool isStop_ = true;
  int accrued_ = 0;
};

}  // namespace leaderboard::uitl::timer
