#pragma once
// Reply records, read from the service's replies through explicit field
// tables (Record.h): members they do not declare are ignored. A text field is
// none (nullopt) until a reply gives it.
#include <optional>
#include <string>

#include "rt/core/Value.h"

namespace leaderboard::s {

using Text = std::optional<std::string>;

struct SMsg {
  int state = 0;
  int type = 0;
  rt::Value dataEx;
};

}  // namespace leaderboard::s
