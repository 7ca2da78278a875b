#pragma once
// The leaderboard's front end as the shell and the boxes reach it. It keeps
// the key id from the key file "rankuixx.sav", holds back every call that
// needs a login in a deferred-call queue behind the login box while there is
// none, and owns the overlays (UIManager).
//
// Until init has run and the key file read has ended, every operation but
// registerRank is ignored. With no service endpoint set, the calls that would
// reach the service say so in a tip and send nothing.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/rankUI/BoardVO.h"
#include "leaderboard/rankUI/Queue.h"
#include "rt/core/Value.h"
#include "rt/display/Stage.h"
#include "rt/events/EventDispatcher.h"

namespace leaderboard::rankUI {

class RankManager : public rt::EventDispatcher {
 public:
  static constexpr const char* KEY_FILE = "rankuixx.sav";

  static RankManager& I();
  static void reset();

  void init(rt::Stage* stage, rt::Stage* secondStage, int gameID);
  void registerRank(int boardID, const std::string& boardName = "排行榜", bool override = false,
                    const std::string& prefix = "", const std::string& suffix = "", int multiple = 1);
  void uploadScore(int boardID, double score, std::optional<bool> showTips = std::nullopt);
  void getRanks(int boardID, std::optional<int> begin = std::nullopt, std::optional<int> end = std::nullopt);
  void getMyRanks(int boardID, std::optional<int> begin = std::nullopt, std::optional<int> end = std::nullopt);
  void updateAchievement(int aid, int point, std::optional<std::string> value = std::nullopt);
  void getAchievements();
  void save(const rt::Value& data, int id = 1);
  void load(int id = 1);
  void showLogin();
  void showRegister();
  void hideBox();
  void showTips(const std::string& msg);
  // Returns the indicator's token (see UIManager).
  int showLoading(bool mouseEnabled = false);
  void hideLoading();
  void applyQueue();
  void clearQueue();
  void saveKid(const std::string& kid);

  bool started() const { return inited_; }
  bool ready() const { return inited_ && fileRead_; }
  const std::map<int, BoardVO>& boards() const { return boardList; }

  rt::Weak<rt::Stage> stage;
  int stageWidth = 0, stageHeight = 0;
  int gameID = 0;
  std::string kid;
  std::map<int, BoardVO> boardList;
  std::vector<Queue> queueList;

 private:
  // True when the call may go on now; otherwise it was dropped or deferred.
  bool mayCall(const char* fun, rt::Value param, std::function<void()> replay);
  void takeStageSize();
  void keyFileRead(const std::optional<std::string>& text);
  bool inited_ = false, fileRead_ = false, sizeRetaken_ = false;
};

}  // namespace leaderboard::rankUI
