#pragma once
// One registered board: its title, whether its scores override, how scores
// are written (prefix, suffix) and their factor (sent times it, shown divided).
#include <string>

namespace leaderboard::rankUI {

struct BoardVO {
  int id = 0;
  std::string name = "排行榜";
  bool override = false;
  std::string prefix, suffix;
  int multiple = 1;
};

}  // namespace leaderboard::rankUI
