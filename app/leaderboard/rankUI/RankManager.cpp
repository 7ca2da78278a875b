/*
 * Decides whether a front-end call may go on now, must wait for a login or is dropped, and keeps
 * the state this rests on: the start flags, the kid and the queue. init starts reading the key
 * file, and the end of that read makes ready() true. A call held back in queueList is replayed by
 * applyQueue after a login and goes through the same public method again.
 */
#include "leaderboard/rankUI/RankManager.h"

#include "leaderboard/main/ErrorConst.h"
#include "leaderboard/main/RankLib.h"
#include "leaderboard/main/Settings.h"
#include "leaderboard/rankUI/Message.h"
#include "leaderboard/rankUI/RankConnectManager.h"
#include "leaderboard/rankUI/TouchManager.h"
#include "leaderboard/rankUI/UIManager.h"
#include "leaderboard/rankUI/ui/box/BoxLogin.h"
#include "leaderboard/rankUI/ui/box/BoxRegister.h"
#include "leaderboard/rankUI/utils/MobileSaveLoad.h"
#include "rt/codec/Json.h"
#include "rt/core/Scope.h"
#include "rt/core/Singletons.h"

namespace leaderboard::rankUI {

namespace {
// The Ref is allocated on the heap and never deleted, so no destructor releases the manager during
// static teardown at exit; reset does it instead.
rt::Ref<RankManager>& slot() {
  static auto* s = new rt::Ref<RankManager>();
  return *s;
}
// The module lives for the app: what it starts must outlast a running game.
using AppScope = rt::scope::Guard;

// Works down through lists and maps to build the nested JSON value; a type without a case of its
// own becomes null.
rt::codec::Json::Value toJson(const rt::Value& v) {
  using J = rt::codec::Json::Value;
  switch (v.type()) {
    case rt::Value::Type::Bool: return J(v.toBool());
    case rt::Value::Type::Int: return J(v.toInt());
    case rt::Value::Type::Double: return J(v.toNumber());
    case rt::Value::Type::String: return J(v.str());
    case rt::Value::Type::List: {
      J a = J::array();
      for (auto& e : v.asList()) a.push_back(toJson(e));
      return a;
    }
    case rt::Value::Type::Map: {
      J o = J::object();
      for (auto& [k, e] : v.asMap()) o[k] = toJson(e);
      return o;
    }
    default: return J(nullptr);
  }
}
rt::Value args(int id, std::optional<int> begin, std::optional<int> end) {
  rt::Value v = rt::Value::list({id});
  if (begin) v.push(*begin);
  if (end) v.push(*end);
  return v;
}
}  // namespace

RankManager& RankManager::I() {
  return *rt::singletons::own(
      slot(), [] { return rt::make<RankManager>(); }, &RankManager::reset, 0);
}

void RankManager::reset() { slot().reset(); }

void RankManager::init(rt::Stage* s, rt::Stage* secondStage, int id) {
  AppScope app(0);
  // A null stage returns before inited_ is set, so a later call with a real stage still works,
  // while a call after a successful one changes nothing.
  if (inited_ || !s) return;
  inited_ = true;
  stage = s;
  gameID = id;
  stageWidth = s->stageWidth();
  stageHeight = s->stageHeight();
  UIManager::I().init(s);
  TouchManager::I().init(secondStage);
  // The read may end after reset has let go of the manager, so the callbacks hold it weakly and do
  // nothing once it is gone.
  rt::Weak<RankManager> self(this);
  utils::MobileSaveLoad(KEY_FILE).load(
      [self](const std::string& text) {
        if (auto m = self.lock()) m->keyFileRead(text);
      },
      [self] {
        if (auto m = self.lock()) m->keyFileRead(std::nullopt);
      });
}

void RankManager::keyFileRead(const std::optional<std::string>& text) {
  // Text that is not a JSON object, or has no "kid" in it, leaves kid as it was. The read still
  // counts as ended, so a first start without a key file can reach the login box.
  if (text)
    if (auto j = rt::codec::Json::parse(*text); j && j->is_object())
      if (auto k = j->find("kid"); k != j->end() && !k->is_null()) kid = s::toText(*k).value_or("");
  // Set before the event goes out, so that a COMPLETE listener finds ready() true.
  fileRead_ = true;
  dispatchEvent(rt::make<rt::Event>(rt::Event::COMPLETE));
  main::RankLib::instance().init(kid.empty() ? std::nullopt : std::optional<std::string>(kid), gameID);
}

void RankManager::registerRank(int boardID, const std::string& boardName, bool override, const std::string& prefix,
                               const std::string& suffix, int multiple) {
  boardList[boardID] = BoardVO{boardID, boardName, override, prefix, suffix, multiple};
}

bool RankManager::mayCall(const char* fun, rt::Value param, std::function<void()> replay) {
  if (!ready()) return false;
  // Checked before the kid, so that without an endpoint no login box opens and nothing is queued.
  if (!main::Settings::hasServer()) {
    showTips(Message::I().getErrorMessage(rt::Value(main::ErrorConst::Server_Connection_Error)));
    return false;
  }
  if (!kid.empty()) return true;
  queueList.push_back(Queue{fun, std::move(param), std::move(replay)});
  showLogin();
  return false;
}

void RankManager::uploadScore(int boardID, double score, std::optional<bool> showTips) {
  AppScope app(0);
  rt::Value param = rt::Value::list({boardID, score});
  if (showTips) param.push(*showTips);
  if (!mayCall("uploadScore", param, [=, this] { uploadScore(boardID, score, showTips); })) return;
  BoardVO b;
  if (auto it = boardList.find(boardID); it != boardList.end()) b = it->second;
  RankConnectManager::I().uploadScore(gameID, boardID, score, b.override, showTips.value_or(true));
}

void RankManager::getRanks(int boardID, std::optional<int> begin, std::optional<int> end) {
  AppScope app(0);
  if (!mayCall("getRanks", args(boardID, begin, end), [=, this] { getRanks(boardID, begin, end); })) return;
  RankConnectManager::I().getRanks(gameID, boardID, begin.value_or(1), end.value_or(20));
}

void RankManager::getMyRanks(int boardID, std::optional<int> begin, std::optional<int> end) {
  AppScope app(0);
  if (!mayCall("getMyRanks", args(boardID, begin, end), [=, this] { getMyRanks(boardID, begin, end); })) return;
  RankConnectManager::I().getMyRankRange(gameID, boardID, begin.value_or(10), end.value_or(9));
}

void RankManager::updateAchievement(int aid, int point, std::optional<std::string> value) {
  AppScope app(0);
  rt::Value param = rt::Value::list({aid, point});
  if (value) param.push(*value);
  if (!mayCall("updateAchievement", param, [=, this] { updateAchievement(aid, point, value); })) return;
  // The offset is added only here, while the queue and the replay keep the plain aid. So aid 3 of
  // game 1000 is sent as 1003 whether or not the call had to wait.
  RankConnectManager::I().updateAchievement(gameID + aid, point, value.value_or(""));
}

void RankManager::getAchievements() {
  AppScope app(0);
  if (!mayCall("getAchievements", rt::Value::list(), [this] { getAchievements(); })) return;
  RankConnectManager::I().getAchievements();
}

void RankManager::save(const rt::Value& data, int id) {
  AppScope app(0);
  RankConnectManager::I().save(toJson(data).dump(), id);
}

void RankManager::load(int id) {
  AppScope app(0);
  RankConnectManager::I().load(id);
}

void RankManager::takeStageSize() {
  // The size is taken again once, at the first overlay, and later overlays keep it. If the stage
  // is gone by then, the size from init stays.
  if (sizeRetaken_) return;
  sizeRetaken_ = true;
  if (auto s = stage.lock()) {
    stageWidth = s->stageWidth();
    stageHeight = s->stageHeight();
  }
}

void RankManager::showLogin() {
  AppScope app(0);
  if (!ready()) return;
  takeStageSize();
  UIManager::I().showBox<ui::box::BoxLogin>();
}

void RankManager::showRegister() {
  AppScope app(0);
  if (!ready()) return;
  takeStageSize();
  UIManager::I().showBox<ui::box::BoxRegister>();
}

void RankManager::hideBox() {
  if (ready()) UIManager::I().hideBox();
}

void RankManager::showTips(const std::string& msg) {
  AppScope app(0);
  if (!ready()) return;
  takeStageSize();
  UIManager::I().showTips(msg);
}

int RankManager::showLoading(bool mouseEnabled) {
  AppScope app(0);
  if (!ready()) return 0;
  takeStageSize();
  return UIManager::I().showLoading(mouseEnabled);
}

void RankManager::hideLoading() {
  if (ready()) UIManager::I().hideLoading();
}

void RankManager::applyQueue() {
  // The list is moved out first because a replay may push onto queueList again, which could
  // invalidate a loop running over it. The clear() then gives the moved-from vector a definite
  // empty state.
  std::vector<Queue> now = std::move(queueList);
  queueList.clear();
  for (auto& q : now) q.call();
}

void RankManager::clearQueue() { queueList.clear(); }

void RankManager::saveKid(const std::string& k) {
  // Set in memory before the file is written, so calls pass mayCall at once. The file gets an
  // object with the one member "kid", the form keyFileRead looks for at the next start.
  kid = k;
  rt::codec::Json::Value j = rt::codec::Json::Value::object();
  j["kid"] = k;
  utils::MobileSaveLoad(KEY_FILE).save(j.dump());
}

}  // namespace leaderboard::rankUI
