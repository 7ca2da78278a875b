#pragma once
#include "rt/events/EventDispatcher.h"

namespace leaderboard::rankUI::event {

// The module's own event bus.
class RankEventDispatcher : public rt::EventDispatcher {
 public:
  static RankEventDispatcher& I();
  static bool exists();
};

}  // namespace leaderboard::rankUI::event
