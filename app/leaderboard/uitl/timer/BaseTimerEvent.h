/*
 * Carries a timer's exData to its listeners; BaseTimer sends the first type at each firing and the
 * second once its last repeat is done.
 */
#pragma once
#include <string>

#include "rt/core/Value.h"
#include "rt/events/Event.h"

namespace leaderboard::uitl::timer {

class BaseTimerEvent : public rt::Event {
 public:
  static constexpr const char* TIMEREVENT_ENTERFRAME = "timerEvent_enterFrame";
  static constexpr const char* TIMEREVENT_COMPLETE = "timerEvent_complete";
  explicit BaseTimerEvent(std::string type, rt::Value exData = {}, bool bubbles = false, bool cancelable = false)
      : rt::Event(std::move(type), bubbles, cancelable), exData(std::move(exData)) {}
  rt::Value exData;
};

}  // namespace leaderboard::uitl::timer
