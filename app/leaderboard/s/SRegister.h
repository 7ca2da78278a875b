/*
 * A message with three texts, each none until filled.
 */
#pragma once
#include "leaderboard/s/SMsg.h"

namespace leaderboard::s {

struct SRegister : SMsg {
  Text Kid;
  Text playerId;
  Text playerName;
};

}  // namespace leaderboard::s
