#pragma once
// Front-end operations turned into service requests, with one error handler
// (the code's message as a tip) and one time-out handler for all of them.
#include <string>

#include "rt/core/Value.h"

namespace leaderboard::rankUI {

class RankConnectManager {
 public:
  static RankConnectManager& I();

  void register_(const std::string& userName, const std::string& password, const std::string& playerName);
  void login(const std::string& userName, const std::string& password);
  void uploadScore(int gameID, int boardID, double score, bool override, bool showTips);
  void getRanks(int gameID, int boardID, int begin, int end);
  void getMyRankRange(int gameID, int boardID, int begin, int end);
  void updateAchievement(int aid, int point, const std::string& value);
  void getAchievements();
  void save(const std::string& json, int id);
  void load(int id);

 private:
  void boardRequest(int gameID, int boardID, int begin, int end, bool mine);
};

}  // namespace leaderboard::rankUI
