/*
 * Accrues the milliseconds that TimerManager passes to run() and turns them into events. The
 * manager holds bare pointers, so construction registers the timer and destruction takes it off.
 */
#include "leaderboard/uitl/timer/BaseTimer.h"

#include <algorithm>

#include "leaderboard/uitl/timer/BaseTimerEvent.h"
#include "leaderboard/uitl/timer/TimerManager.h"

namespace leaderboard::uitl::timer {

BaseTimer::BaseTimer(int delay, int repeatCount) : delay_(std::max(1, delay)), repeatCount_(repeatCount) {
  TimerManager::instance().push(this);
}

BaseTimer::~BaseTimer() {
  if (TimerManager::exists()) TimerManager::instance().del(this);
}

void BaseTimer::res() {
  accrued_ = 0;
  nowRepeatCount_ = 0;
  isStop_ = true;
  TimerManager::instance().push(this);
}

void BaseTimer::start(bool reset) {
  if (reset) nowRepeatCount_ = 0;
  // A repeat count of 0 or less means no limit.
  if (repeatCount_ > 0 && nowRepeatCount_ >= repeatCount_) return;
  isStop_ = false;
}

void BaseTimer::stop(bool fully) {
  isStop_ = true;
  if (fully) accrued_ = 0;
}

void BaseTimer::dispose() {
  stop(true);
  if (TimerManager::exists()) TimerManager::instance().del(this);
}

void BaseTimer::setDelay(int ms) {
  ms = std::max(1, ms);
  if (ms == delay_) return;
  // The manager picks the group when a timer is pushed, so a registered one leaves and rejoins:
  // going from 50 to 200 moves it from the short to the long group.
  bool registered = TimerManager::exists() && TimerManager::instance().contains(this);
  if (registered) TimerManager::instance().del(this);
  delay_ = ms;
  if (registered) TimerManager::instance().push(this);
}

void BaseTimer::run(int elapsedMs) {
  if (isStop_) return;
  accrued_ += elapsedMs;
  if (accrued_ < delay_) return;
  // A listener may drop the last outside reference during dispatch; this one keeps the timer alive
  // until run() ends.
  rt::Ref<BaseTimer> keep(this);
  dispatchEvent(rt::make<BaseTimerEvent>(BaseTimerEvent::TIMEREVENT_ENTERFRAME, exData));
  accrued_ = 0;
  // Counted after the event, so listeners see 0 during the first firing.
  ++nowRepeatCount_;
  if (repeatCount_ > 0 && nowRepeatCount_ >= repeatCount_) {
    stop(true);
    dispatchEvent(rt::make<BaseTimerEvent>(BaseTimerEvent::TIMEREVENT_COMPLETE, exData));
  }
}

}  // namespace leaderboard::uitl::timer
