/*
 * A message with three texts, each none until filled.
 */
#pragma once
#include "leaderboard/s/SMsg.h"

namespace leaderboard::s {

struct SLoad : SMsg {
  Text value1, value2, value3;
};

}  // namespace leaderboard::s
