/*
 * Turns the leaderboard's operations into JSON requests and their replies into typed records. Each
 * operation builds an object with its "type" number, most through keyed(), which adds the player's
 * key id, and passes it to send(), which hands it to PostLoaderEx. The reply handler there sorts
 * service errors and unreadable replies from records. Registering and logging in store the key id
 * from the reply in kid_, so they have to succeed, or init() has to supply the id, before the
 * keyed requests can name a player.
 */
#include "leaderboard/main/RankLib.h"

#include <cmath>
#include <memory>

#include "leaderboard/main/ErrorConst.h"
#include "leaderboard/main/Settings.h"
#include "rt/core/Singletons.h"

namespace leaderboard::main {

namespace {
// The holder itself is not deleted, so exists() and reset() can still use it late in the program's
// shutdown; reset() destroys just the RankLib in it.
std::unique_ptr<RankLib>& slot() {
  static auto* s = new std::unique_ptr<RankLib>();
  return *s;
}

// Decodes UTF-8 by the lead byte, which gives the length n. On a bad lead byte or a sequence cut
// off by the end it sets ok to false and returns what it has so far.
std::u32string codePoints(const std::string& s, bool* ok = nullptr) {
  std::u32string out;
  if (ok) *ok = true;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      if (ok) *ok = false;
      return out;
    }
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

bool alnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool word(char32_t c) { return alnum(c) || c == '_' || c == '-'; }  // [\w-]
// UTF-16 units of a code point.
int units(char32_t c) { return c > 0xFFFF ? 2 : 1; }

// Whole values below 2^53 in size, which a double holds exactly, become integers: 120.0 goes out
// as 120, while 0.5 stays a double.
Json number(double v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9007199254740992.0)
    return Json(static_cast<std::int64_t>(v));
  return Json(v);
}
}  // namespace

RankLib& RankLib::instance() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<RankLib>(new RankLib()); }, &RankLib::reset, 0);
}
bool RankLib::exists() { return slot() != nullptr; }
void RankLib::reset() { slot().reset(); }

void RankLib::init(std::optional<std::string> kid, int gameid, const std::string& server) {
  kid_ = std::move(kid);
  gameId_ = gameid;
  server_ = server;
}

// An address given to init() wins; an empty one falls back to the settings at each call, so a
// later change there takes effect.
const std::string& RankLib::server() const { return server_.empty() ? Settings::server() : server_; }

bool RankLib::checkName(const std::string& playerName, int max) {
  bool ok = true;
  std::u32string cps = codePoints(playerName, &ok);
  if (!ok) return false;
  int weight = 0;
  for (char32_t c : cps) {
    // ASCII letters and digits and the ideographs U+4E00 to U+9FA5 pass; a space or a punctuation
    // mark refuses the whole name.
    if (!alnum(c) && !(c >= 0x4E00 && c <= 0x9FA5)) return false;
    // "p" is 112 and weighs 1, "q" is 113 and weighs 2, so "az" weighs 3, as does "a" with one
    // ideograph.
    weight += c <= 112 ? 1 : 2;  // 112, as the service counts
    if (weight > max + 1) return false;
  }
  return true;
}

bool RankLib::checkUserName(const std::string& userName, int max) {
  bool ok = true;
  std::u32string s = codePoints(userName, &ok);
  if (!ok || s.empty()) return false;
  std::size_t i = 0, n = s.size();
  // Moves i past a run of word characters and tells whether there was at least one.
  auto words = [&] {
    std::size_t b = i;
    while (i < n && word(s[i])) ++i;
    return i > b;
  };
  if (!words()) return false;
  // Groups of a backslash, any character but a line break, then word characters.
  while (i < n && s[i] == '\\') {
    if (i + 1 >= n || s[i + 1] == '\n' || s[i + 1] == '\r' || s[i + 1] == 0x2028 || s[i + 1] == 0x2029) return false;
    i += 2;
    if (!words()) return false;
  }
  if (i >= n || s[i] != '@') return false;
  ++i;
  if (!words()) return false;
  int dots = 0;
  while (i < n && s[i] == '.') {
    ++i;
    if (!words()) return false;
    ++dots;
  }
  // Anything left over after the last group refuses the name, so the pattern has to cover the
  // whole text.
  if (i != n || dots == 0) return false;
  // Counted in UTF-16 units, not bytes. Just the character after a backslash can lie outside
  // ASCII, and one above U+FFFF counts as two.
  int len = 0;
  for (char32_t c : s) len += units(c);
  return len <= max;
}

// From 4 to max ASCII letters and digits. Since any other byte is refused, the byte count equals
// the number of characters.
bool RankLib::checkPassworld(const std::string& p, int max) {
  if (p.size() < 4) return false;
  for (char c : p)
    if (!alnum(static_cast<unsigned char>(c))) return false;
  return static_cast<int>(p.size()) <= max;
}

Json RankLib::keyed(int type) const {
  Json j = Json::object();
  j["type"] = type;
  // Read when the request is built, not when it leaves the queue: one built before the login reply
  // goes out with a null key id even if it is sent afterwards.
  j["keyId"] = kid_ ? Json(*kid_) : Json(nullptr);
  return j;
}

// Reports a local refusal with state -2 and the code as the error. The callback runs before the
// calling method returns, unlike a failure of the transfer, which arrives later.
void RankLib::refuse(int type, int code, const Tail& tail) {
  if (!tail.errorFun) return;
  s::SError e;
  e.state = -2;
  e.type = type;
  e.error = rt::Value(code);
  e.dataEx = tail.dateEx;
  tail.errorFun(e);
}

// R is the record the reply is read into. The request must already hold an integer "type", which
// labels the errors made here.
template <class R>
void RankLib::send(Json request, Done<R> callBack, Tail tail) {
  int type = request["type"].get<int>();
  if (server().empty()) {
    // No service is set: nothing goes out.
    if (tail.errorFun) {
      s::SError e;
      e.state = -1;
      e.type = type;
      e.error = rt::Value(ErrorConst::Server_Connection_Error);
      e.dataEx = tail.dateEx;
      tail.errorFun(e);
    }
    return;
  }
  // Copied because the reply handler outlives this call, while the transport gets its own copy for
  // transfer failures.
  ErrorFtn errorFun = tail.errorFun;
  auto reply = [this, type, callBack, errorFun](const Json& v, const rt::Value& dataEx) {
    // For a reply that is valid JSON but not a usable record; the error carries its text, so the
    // caller can see what came.
    auto unreadable = [&] {
      if (!errorFun) return;
      s::SError e;
      e.state = -2;
      e.type = type;
      e.error = rt::Value(v.dump());
      e.dataEx = dataEx;
      errorFun(e);
    };
    if (!v.is_object()) return unreadable();
    // A "state" loosely equal to 1 marks an error from the service; the reply is then read into an
    // SError and not into R.
    if (auto st = v.find("state"); st != v.end() && s::looseEqualsOne(*st)) {
      s::SError e;
      s::unSerialize(v, e);
      e.dataEx = dataEx;
      if (errorFun) errorFun(e);
      return;
    }
    R record;
    if constexpr (std::is_same_v<R, s::SRegister>) {
      auto k = v.find("Kid");
      s::Text kid = k == v.end() ? s::Text() : s::toText(*k);
      // A registration or login without a key id is no success: kid_ keeps its former value and
      // the caller gets the error.
      if (!kid || kid->empty()) return unreadable();
      // Stored before the callback, so a keyed request made in there already carries the new id.
      kid_ = kid;
    }
    s::unSerialize(v, record);
    record.dataEx = dataEx;
    if (callBack) callBack(record);
  };
  PostLoaderEx::instance().request(server(), std::move(request), reply, tail.dateEx, tail.timeout, tail.timeOutFtn,
                                   tail.errorFun);
}

void RankLib::register_(const std::string& userName, const std::string& passWorld, const std::string& playerName,
                        Done<s::SRegister> callBack, Tail tail) {
  // The checks go from player name to user name to password and stop at the first failure, so the
  // caller hears of one code at a time.
  if (!checkName(playerName)) return refuse(1, ErrorConst::Invalid_PlayerName, tail);
  if (!checkUserName(userName)) return refuse(1, ErrorConst::Invalid_UserName, tail);
  if (!checkPassworld(passWorld)) return refuse(1, ErrorConst::Invalid_PassWorld, tail);
  Json j = Json::object();
  j["type"] = 1;
  j["playername"] = playerName;
  j["passworld"] = passWorld;
  j["username"] = userName;
  send<s::SRegister>(std::move(j), std::move(callBack), std::move(tail));
}

void RankLib::changePlayerName(const std::string& playerName, Done<s::SMsg> callBack, Tail tail) {
  // The same name check as at registration, reported under this request's type 2.
  if (!checkName(playerName)) return refuse(2, ErrorConst::Invalid_PlayerName, tail);
  Json j = keyed(2);
  j["playername"] = playerName;
  send<s::SMsg>(std::move(j), std::move(callBack), std::move(tail));
}

void RankLib::uploadScore(int rankId, double score, int rankType, bool override, Done<s::SRank> callBack, Tail tail) {
  Json j = keyed(3);
  // The rank number goes out as "id" and the score through number(), so a whole score is not
  // written as a fraction.
  j["score"] = number(score);
  j["rankType"] = rankType;
  j["id"] = rankId;
  j["override"] = override;
  j["gameid"] = gameId_;
  send<s::SRank>(std::move(j), std::move(callBack), std::move(tail));
}

void RankLib::getRanks(int rankId, int begin, int end, Done<s::SRanks> callBack, Tail tail) {
  Json j = keyed(4);
  // Both bounds go out one lower: places 1 to 10 are asked for as 0 to 9.
  j["begin"] = begin - 1;
  j["end"] = end - 1;
  j["id"] = rankId;
  j["gameid"] = gameId_;
  send<s::SRanks>(std::move(j), std::move(callBack), std::move(tail));
}

// Built without keyed(), since the reply is what brings the key id. Nothing is checked locally, so
// a malformed name or password is left to the service to turn down.
void RankLib::login(const std::string& userName, const std::string& passWorld, Done<s::SRegister> callBack, Tail tail) {
  Json j = Json::object();
  j["type"] = 5;
  j["passworld"] = passWorld;
  j["username"] = userName;
  send<s::SRegister>(std::move(j), std::move(callBack), std::move(tail));
}

void RankLib::getMyRankRange(int rankId, int begin, int end, Done<s::SRanks> callBack, Tail tail) {
  Json j = keyed(6);
  // Unlike in getRanks(), begin goes out one higher and end unchanged: 0 to 5 becomes 1 to 5.
  j["begin"] = begin + 1;
  j["end"] = end;
  j["id"] = rankId;
  j["gameid"] = gameId_;
  send<s::SRanks>(std::move(j), std::move(callBack), std::move(tail));
}

void RankLib::save(const std::string& json, int id, Done<s::SMsg> callBack, Tail tail) {
  Json j = keyed(7);
  // The saved data travels as a JSON string inside the request and is not parsed here, so
  // malformed text is not noticed at this point.
  j["json"] = json;
  j["id"] = id;
  j["gameid"] = gameId_;
  send<s::SMsg>(std::move(j), std::move(callBack), std::move(tail));
}

// Sends no id, unlike save(): the request names just the player's key and the game.
void RankLib::load(Done<s::SLoad> callBack, Tail tail) {
  Json j = keyed(8);
  j["gameid"] = gameId_;
  send<s::SLoad>(std::move(j), std::move(callBack), std::move(tail));
}

void RankLib::updateAchievement(int aid, int point, const std::string& value, Done<s::SAchievement> callBack,
                                Tail tail) {
  Json j = keyed(9);
  j["aid"] = aid;
  j["point"] = point;
  // Goes out as text beside the integer point, so a number has to be formatted by the caller.
  j["value"] = value;
  j["gameid"] = gameId_;
  send<s::SAchievement>(std::move(j), std::move(callBack), std::move(tail));
}

// Asks by key id and game alone and names no single achievement; the reply is read into one
// SAchievements record.
void RankLib::getAchievements(Done<s::SAchievements> callBack, Tail tail) {
  Json j = keyed(10);
  j["gameid"] = gameId_;
  send<s::SAchievements>(std::move(j), std::move(callBack), std::move(tail));
}

}  // namespace leaderboard::main
