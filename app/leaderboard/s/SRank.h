#pragma once
#include "leaderboard/s/SMsg.h"

namespace leaderboard::s {

struct SRank : SMsg {
  Text playerId;
  bool isBreaking = false;
  int rank = 0;  // 1 = first place; 0 = none
  Text playerName;
  int topScore = 0;
};

}  // namespace leaderboard::s
