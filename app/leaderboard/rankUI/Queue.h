#pragma once
// One deferred call: the operation, the arguments the caller passed (those
// left out are not kept, so the replay takes the operation's defaults), and
// the call that replays it.
#include <functional>
#include <string>

#include "rt/core/Value.h"

namespace leaderboard::rankUI {

struct Queue {
  std::string fun;
  rt::Value param;  // a list of the arguments passed
  std::function<void()> call;
};

}  // namespace leaderboard::rankUI
