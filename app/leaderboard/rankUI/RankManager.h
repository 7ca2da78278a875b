#pragma once
// The leaderboard's front end as the shell reaches it. This first form keeps
// the boards and records every call (in calls() and the native call log);
// the online client replaces it.
#include <map>
#include <string>
#include <vector>

#include "rt/display/Stage.h"

namespace leaderboard::rankUI {

class RankManager {
 public:
  struct Board {
    std::string name;
    bool override = false;
    std::string prefix, suffix;
    double multiple = 1;
  };
  static RankManager& I();

  // Acts on the first call only.
  void init(rt::Stage* stage, rt::Stage* secondStage, int gameId);
  // Records a board, replacing one with the same id; works before and after init.
  void registerRank(int id, const std::string& name = "排行榜", bool override = false,
                    const std::string& prefix = "", const std::string& suffix = "", double multiple = 1);
  void uploadScore(int id, double score, bool showTips = true);
  void getRanks(int id, int first = 1, int last = 20);

  bool started() const { return started_; }
  int gameId() const { return gameId_; }
  const std::map<int, Board>& boards() const { return boards_; }
  const std::vector<std::string>& calls() const { return calls_; }
  static void reset();

 private:
  void record(const std::string& line);
  bool started_ = false;
  int gameId_ = 0;
  std::map<int, Board> boards_;
  std::vector<std::string> calls_;
};

}  // namespace leaderboard::rankUI
