/*
 * Sends the front end's operations to RankLib and brings the replies back to the screen. Register,
 * login and the board requests first take a loading token, and the same token goes into the
 * success, error and time-out callbacks, so that whichever runs takes that indicator down. Board
 * results leave as a RankEvent, and a successful login ends by replaying the calls RankManager
 * held back.
 */
#include "leaderboard/rankUI/RankConnectManager.h"

#include "leaderboard/main/RankLib.h"
#include "leaderboard/rankUI/Message.h"
#include "leaderboard/rankUI/RankManager.h"
#include "leaderboard/rankUI/UIManager.h"
#include "leaderboard/rankUI/event/RankEvent.h"
#include "leaderboard/rankUI/event/RankEventDispatcher.h"
#include "leaderboard/rankUI/ui/box/BoxBoard.h"
#include "leaderboard/rankUI/utils/IMaths.h"

namespace leaderboard::rankUI {

using main::RankLib;
using main::Tail;

namespace {
// Errors and time-outs show their tip and take down the indicator their request put up.
Tail tail(int loadingToken, rt::Value dataEx = {}) {
  Tail t;
  t.dateEx = std::move(dataEx);
  t.errorFun = [loadingToken](const s::SError& e) {
    RankManager::I().showTips(Message::I().getErrorMessage(e.error));
    UIManager::I().hideLoading(loadingToken);
  };
  t.timeOutFtn = [loadingToken](const rt::Value&) {
    RankManager::I().showTips(Message::TIME_OUT);
    UIManager::I().hideLoading(loadingToken);
  };
  return t;
}

// The order matters. saveKid comes before applyQueue because each replay meets RankManager's check
// for a kid again and would be queued once more without one. hideBox also comes before it, since a
// replayed getRanks opens a board box that must stay up.
void loginSuccess(const s::SRegister& r, int loadingToken) {
  auto& m = RankManager::I();
  m.showTips(Message::LOGIN_RESULT);
  m.saveKid(r.Kid.value_or(""));
  UIManager::I().hideLoading(loadingToken);
  if (UIManager::I().box) UIManager::I().box->forgetSecrets();
  m.hideBox();
  m.applyQueue();
}
}  // namespace

RankConnectManager& RankConnectManager::I() {
  static RankConnectManager m;
  return m;
}

void RankConnectManager::register_(const std::string& userName, const std::string& password,
                                   const std::string& playerName) {
  int token = RankManager::I().showLoading(false);
  RankLib::instance().register_(
      userName, password, playerName, [token](const s::SRegister& r) { loginSuccess(r, token); }, tail(token));
}

void RankConnectManager::login(const std::string& userName, const std::string& password) {
  int token = RankManager::I().showLoading(false);
  RankLib::instance().login(
      userName, password, [token](const s::SRegister& r) { loginSuccess(r, token); }, tail(token));
}

void RankConnectManager::uploadScore(int gameID, int boardID, double score, bool override, bool showTips) {
  int multiple = 1;
  if (auto it = RankManager::I().boardList.find(boardID); it != RankManager::I().boardList.end())
    multiple = it->second.multiple;
  // The flag travels in dataEx and comes back with the record, so the callback needs no capture.
  // It governs the success tip only; errors and time-outs show theirs through tail.
  rt::Value ex = rt::Value::map();
  ex.set("showTips", showTips);
  // The id sent is the sum, so board 2 of game 1000 goes out as 1002; a score of 12.5 on a board
  // with multiple 100 goes out as 1250.
  RankLib::instance().uploadScore(
      gameID + boardID, score * multiple, 1, override,
      [](const s::SRank& r) {
        if (r.dataEx["showTips"].toBool())
          RankManager::I().showTips(Message::I().getString(Message::UPLOAD_SCORE_RESULT, {std::to_string(r.rank)}));
      },
      tail(-1, ex));
}

void RankConnectManager::boardRequest(int gameID, int boardID, int begin, int end, bool mine) {
  int token = RankManager::I().showLoading(true);
  auto& ui = UIManager::I();
  // The cast gives null both when no box is open and when the open one is of another type. Only a
  // board box is reused, and it is switched to the new board before the request is sent.
  auto* shown = dynamic_cast<ui::box::BoxBoard*>(ui.box.get());
  auto& boards = RankManager::I().boardList;
  if (shown) shown->setBoard(boardID, boards);
  else ui.showBox<ui::box::BoxBoard>([&](ui::box::BoxBoard& b) { b.setBoard(boardID, boards); });
  rt::Value ex = rt::Value::map();
  ex.set("boardID", boardID);
  auto done = [token, mine](const s::SRanks& r) {
    UIManager::I().hideLoading(token);
    auto ev =
        rt::make<event::RankEvent>(mine ? event::RankEvent::GET_MY_RANKS_RESULT : event::RankEvent::GET_RANKS_RESULT);
    ev->own = r.myRank;
    ev->rows = r.ranks;
    utils::IMaths::quickSort(ev->rows, [](const s::SRank& x) { return x.rank; });
    // Read back from the reply, so the event names the board that was asked for even if another is
    // on show by then.
    ev->boardId = static_cast<int>(r.dataEx["boardID"].toInt());
    event::RankEventDispatcher::I().dispatchEvent(ev);
  };
  if (mine) RankLib::instance().getMyRankRange(gameID + boardID, begin, end, done, tail(token, ex));
  else RankLib::instance().getRanks(gameID + boardID, begin, end, done, tail(token, ex));
}

void RankConnectManager::getRanks(int gameID, int boardID, int begin, int end) {
  boardRequest(gameID, boardID, begin, end, false);
}

void RankConnectManager::getMyRankRange(int gameID, int boardID, int begin, int end) {
  boardRequest(gameID, boardID, begin, end, true);
}

void RankConnectManager::updateAchievement(int aid, int point, const std::string& value) {
  // No indicator is put up here, so -1 is passed in place of a token.
  RankLib::instance().updateAchievement(aid, point, value, nullptr, tail(-1));
}

void RankConnectManager::getAchievements() { RankLib::instance().getAchievements(nullptr, tail(-1)); }

void RankConnectManager::save(const std::string& json, int id) {
  RankLib::instance().save(json, id, nullptr, tail(-1));
}

void RankConnectManager::load(int) { RankLib::instance().load(nullptr, tail(-1)); }

}  // namespace leaderboard::rankUI
