#pragma once
// The leaderboard's service client: builds the ten request types, refuses bad
// registration data before anything is sent, and turns replies into records
// or SErrors. Requests go through the transport; no queue of its own.
//
// A reply that is not a JSON object, and a register or login reply without a
// non-empty "Kid", fail as unreadable (state -2): they never count as success.
#include <functional>
#include <optional>
#include <string>

#include "leaderboard/main/PostLoaderEx.h"
#include "leaderboard/s/Record.h"

namespace leaderboard::main {

template <class R>
using Done = std::function<void(const R&)>;

// The common tail of every operation: the companion value that comes back in
// the record's or failure's dataEx, the error and time-out callbacks, the time-out.
struct Tail {
  rt::Value dateEx;
  ErrorFtn errorFun;
  TimeOutFtn timeOutFtn;
  int timeout = PostLoaderEx::DEFAULT_TIMEOUT;
};

class RankLib {
 public:
  static RankLib& instance();
  static bool exists();

  // server "" keeps the configured endpoint.
  void init(std::optional<std::string> kid, int gameid, const std::string& server = "");
  const std::optional<std::string>& kid() const { return kid_; }
  int gameId() const { return gameId_; }
  void setGameId(int id) { gameId_ = id; }
  const std::string& server() const;

  static bool checkName(const std::string& playerName, int max = 14);
  static bool checkUserName(const std::string& userName, int max = 100);
  static bool checkPassworld(const std::string& passworld, int max = 20);

  // `register` (a reserved word in C++).
  void register_(const std::string& userName, const std::string& passWorld, const std::string& playerName,
                 Done<s::SRegister> callBack = nullptr, Tail tail = {});
  void changePlayerName(const std::string& playerName, Done<s::SMsg> callBack = nullptr, Tail tail = {});
  void uploadScore(int rankId, double score, int rankType, bool override = false, Done<s::SRank> callBack = nullptr,
                   Tail tail = {});
  void getRanks(int rankId, int begin, int end, Done<s::SRanks> callBack = nullptr, Tail tail = {});
  void login(const std::string& userName, const std::string& passWorld, Done<s::SRegister> callBack = nullptr,
             Tail tail = {});
  void getMyRankRange(int rankId, int begin, int end, Done<s::SRanks> callBack = nullptr, Tail tail = {});
  void save(const std::string& json, int id, Done<s::SMsg> callBack = nullptr, Tail tail = {});
  void load(Done<s::SLoad> callBack = nullptr, Tail tail = {});
  void updateAchievement(int aid, int point, const std::string& value = "", Done<s::SAchievement> callBack = nullptr,
                         Tail tail = {});
  void getAchievements(Done<s::SAchievements> callBack = nullptr, Tail tail = {});

  static void reset();

 private:
  Json keyed(int type) const;
  template <class R>
  void send(Json request, Done<R> callBack, Tail tail);
  static void refuse(int type, int code, const Tail& tail);

  std::optional<std::string> kid_;
  int gameId_ = 0;
  std::string server_;
};

}  // namespace leaderboard::main
