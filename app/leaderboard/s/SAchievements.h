/*
 * A message holding a count and its list of achievement entries.
 */
#pragma once
#include <vector>

#include "leaderboard/s/SAchievement.h"

namespace leaderboard::s {

struct SAchievements : SMsg {
  int len = 0;
  std::vector<SAchievement> achievements;
};

}  // namespace leaderboard::s
