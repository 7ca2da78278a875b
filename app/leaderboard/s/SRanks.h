#pragma once
#include <vector>

#include "leaderboard/s/SRank.h"

namespace leaderboard::s {

struct SRanks : SMsg {
  int len = 0;
  std::vector<SRank> ranks;
  SRank myRank;  // the player's own entry
};

}  // namespace leaderboard::s
