#include "leaderboard/rankUI/RankManager.h"

#include <memory>

#include "rt/core/Singletons.h"
#include "rt/native/CallLog.h"

namespace leaderboard::rankUI {

namespace {
std::unique_ptr<RankManager>& slot() {
  static auto* s = new std::unique_ptr<RankManager>();
  return *s;
}
}  // namespace

RankManager& RankManager::I() {
  return *rt::singletons::own(slot(), [] { return std::unique_ptr<RankManager>(new RankManager()); }, &RankManager::reset, 0);
}

void RankManager::reset() { slot().reset(); }

void RankManager::record(const std::string& line) {
  calls_.push_back(line);
  rt::native::CallLog::append("rank." + line);
}

void RankManager::init(rt::Stage*, rt::Stage*, int gameId) {
  if (started_) return;
  started_ = true;
  gameId_ = gameId;
  record("init gameId=" + std::to_string(gameId));
}

void RankManager::registerRank(int id, const std::string& name, bool override, const std::string& prefix,
                               const std::string& suffix, double multiple) {
  boards_[id] = Board{name, override, prefix, suffix, multiple};
  record("registerRank id=" + std::to_string(id) + " name=" + name);
}

void RankManager::uploadScore(int id, double score, bool showTips) {
  record("uploadScore id=" + std::to_string(id) + " score=" + std::to_string(static_cast<long long>(score)) +
         " showTips=" + (showTips ? "true" : "false"));
}

void RankManager::getRanks(int id, int first, int last) {
  record("getRanks id=" + std::to_string(id) + " first=" + std::to_string(first) +
         " last=" + std::to_string(last));
}

}  // namespace leaderboard::rankUI
