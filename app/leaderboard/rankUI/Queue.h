#pragma once
// One deferred call: the operation's name and the call with the arguments
// the caller passed (the ones left out take the operation's defaults again).
#include <functional>
#include <string>

namespace leaderboard::rankUI {

struct Queue {
  std::string fun;
  std::function<void()> call;
};

}  // namespace leaderboard::rankUI
