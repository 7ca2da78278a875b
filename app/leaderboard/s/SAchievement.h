/*
 * One achievement entry, whose numbers start at 0 and texts at none.
 */
#pragma once
#include "leaderboard/s/SMsg.h"

namespace leaderboard::s {

struct SAchievement : SMsg {
  Text name;
  int maxPoint = 0;
  int point = 0;
  int aid = 0;
  int complete = 0;
  int score = 0;
  int aType = 0;
  Text achievementExData;
  Text value;
};

}  // namespace leaderboard::s
