/*
 * Turns loosely typed JSON replies into typed records. Each unSerialize() for a message record
 * builds a table of member names and setters, and fill() looks up each name in the reply and
 * passes what it finds to the setter. The setters rely on the toInt(), toText() and toBool()
 * conversions, while list members call unSerialize() again for each element. SError is read by
 * hand.
 */
#include "leaderboard/s/Record.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace leaderboard::s {

namespace {

template <class R>
using Table = std::vector<std::pair<const char*, std::function<void(R&, const Json&)>>>;

// Scalars only: lists and non-empty objects are not converted into scalar fields.
bool scalar(const Json& v) { return !v.is_array() && !(v.is_object() && !v.empty()) && !v.is_object(); }

// The table drives the loop, so members are applied in table order whatever their order in the
// reply, and a field whose member is absent keeps its present value.
template <class R>
void fill(const Json& reply, R& r, const Table<R>& table) {
  // Anything but an object, such as null or a list, leaves the record untouched.
  if (!reply.is_object()) return;
  for (const auto& [name, set] : table) {
    auto it = reply.find(name);
    if (it != reply.end()) set(r, *it);
  }
}

template <class R>
auto intField(int R::*f) {
  return [f](R& r, const Json& v) {
    if (scalar(v)) r.*f = toInt(v);
  };
}
// Null counts as a scalar, so an explicit null resets the text to none, whereas an absent member
// leaves it alone.
template <class R>
auto textField(Text R::*f) {
  return [f](R& r, const Json& v) {
    if (scalar(v)) r.*f = toText(v);
  };
}
template <class R>
auto boolField(bool R::*f) {
  return [f](R& r, const Json& v) {
    if (scalar(v)) r.*f = toBool(v);
  };
}

// Adds the two members shared by the message records. R is spelled out because &R::state has the
// type of a pointer into SMsg, from which SMsg would be deduced.
template <class R>
void msg(Table<R>& t) {
  t.push_back({"state", intField<R>(&R::state)});
  t.push_back({"type", intField<R>(&R::type)});
}

std::string trim(const std::string& s) {
  const char* ws = " \t\n\r\f\v";
  auto b = s.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

}  // namespace

std::string numberText(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Whole numbers below 1e21 are written without point or exponent, so 15.0 becomes "15".
  if (d == std::floor(d) && std::fabs(d) < 1e21) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", d);
    // Negative zero prints as "-0" and is turned into plain "0".
    return b == std::string("-0") ? "0" : b;
  }
  char b[40];
  // Looks for the shortest form that reads back as the same double: 7.5 gives "8" with one digit,
  // which differs, then "7.5" with two. Seventeen digits are enough for any double, so the last
  // try always matches.
  for (int p = 1; p <= 17; ++p) {
    std::snprintf(b, sizeof b, "%.*g", p, d);
    if (std::strtod(b, nullptr) == d) break;
  }
  return b;
}

double toNumber(const Json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_null()) return 0;
  if (v.is_string()) {
    std::string s = trim(v.get<std::string>());
    // Empty or blank text counts as 0, not as NaN.
    if (s.empty()) return 0;
    const char* b = s.c_str();
    char* e = nullptr;
    // After the 0x prefix the rest is read in base 16, so "0x1F" gives 31.
    double d = (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) ? double(std::strtoll(b + 2, &e, 16))
                                                                             : std::strtod(b, &e);
    // The whole trimmed text must be used up: "12px" stops at the p and gives NaN, which toInt()
    // then turns into 0.
    if (e != b + s.size() || s.find_first_of("nN") != std::string::npos) return NAN;  // no "nan", "inf" spellings
    return d;
  }
  return NAN;
}

// Converts through toNumber(), then clamps before the cast, because casting NaN or an out-of-range
// double to int is undefined. "-3.9" gives -3, and 3000000000 gives 2147483647.
int toInt(const Json& v) {
  double d = toNumber(v);
  if (std::isnan(d)) return 0;
  d = std::trunc(d);
  if (d > INT_MAX) return INT_MAX;
  if (d < INT_MIN) return INT_MIN;
  return static_cast<int>(d);
}

Text toText(const Json& v) {
  if (v.is_null()) return std::nullopt;
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return std::string(v.get<bool>() ? "true" : "false");
  // Integers are dumped directly to keep all their digits; going through double would round those
  // beyond 2^53. Lists and objects fall through to none.
  if (v.is_number_integer()) return v.dump();
  if (v.is_number()) return numberText(v.get<double>());
  return std::nullopt;
}

bool toBool(const Json& v) {
  if (v.is_null()) return false;
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) {
    double d = v.get<double>();
    return d != 0 && !std::isnan(d);
  }
  // Only emptiness matters for text, so "0" and "false" both count as true.
  if (v.is_string()) return !v.get<std::string>().empty();
  return true;
}

// Null, lists and objects are refused before any conversion; text goes through toNumber(), so " 1
// " matches as well.
bool looseEqualsOne(const Json& v) {
  if (v.is_number() || v.is_boolean() || v.is_string()) return toNumber(v) == 1;
  return false;
}

void unSerialize(const Json& reply, SMsg& r) {
  // Built on the first call and reused for later replies, as in the overloads below.
  static const Table<SMsg> t = [] {
    Table<SMsg> t;
    msg(t);
    return t;
  }();
  fill(reply, r, t);
}

void unSerialize(const Json& reply, SRegister& r) {
  static const Table<SRegister> t = [] {
    Table<SRegister> t;
    msg(t);
    t.push_back({"Kid", textField(&SRegister::Kid)});
    t.push_back({"playerId", textField(&SRegister::playerId)});
    t.push_back({"playerName", textField(&SRegister::playerName)});
    return t;
  }();
  fill(reply, r, t);
}

void unSerialize(const Json& reply, SRank& r) {
  static const Table<SRank> t = [] {
    Table<SRank> t;
    msg(t);
    t.push_back({"playerId", textField(&SRank::playerId)});
    t.push_back({"isBreaking", boolField(&SRank::isBreaking)});
    t.push_back({"rank", intField(&SRank::rank)});
    t.push_back({"playerName", textField(&SRank::playerName)});
    t.push_back({"topScore", intField(&SRank::topScore)});
    return t;
  }();
  fill(reply, r, t);
}

void unSerialize(const Json& reply, SRanks& r) {
  static const Table<SRanks> t = [] {
    Table<SRanks> t;
    msg(t);
    // Taken from the reply as given; it is not checked against the number of entries in the list.
    t.push_back({"len", intField(&SRanks::len)});
    t.push_back({"ranks", [](SRanks& r, const Json& v) {
                   if (!v.is_array()) return;
                   // A new list replaces the old one, while a value that is not a list leaves the
                   // old one in place.
                   r.ranks.clear();
                   for (const Json& e : v) {
                     SRank one;
                     // An element that is not an object still adds a default entry, so positions
                     // match the reply: [{"rank":1}, null] gives two entries, the second with rank
                     // 0.
                     unSerialize(e, one);
                     r.ranks.push_back(std::move(one));
                   }
                 }});
    t.push_back({"myRank", [](SRanks& r, const Json& v) {
                   if (!v.is_object() || v.empty()) return;  // null or {}: the empty entry stays
                   // Filled as a fresh entry and then moved in, so members this reply lacks return
                   // to their defaults instead of keeping values from an earlier reading.
                   SRank one;
                   unSerialize(v, one);
                   r.myRank = std::move(one);
                 }});
    return t;
  }();
  fill(reply, r, t);
}

void unSerialize(const Json& reply, SLoad& r) {
  static const Table<SLoad> t = [] {
    Table<SLoad> t;
    msg(t);
    t.push_back({"value1", textField(&SLoad::value1)});
    t.push_back({"value2", textField(&SLoad::value2)});
    t.push_back({"value3", textField(&SLoad::value3)});
    return t;
  }();
  fill(reply, r, t);
}

void unSerialize(const Json& reply, SAchievement& r) {
  static const Table<SAchievement> t = [] {
    Table<SAchievement> t;
    msg(t);
    t.push_back({"name", textField(&SAchievement::name)});
    t.push_back({"maxPoint", intField(&SAchievement::maxPoint)});
    t.push_back({"point", intField(&SAchievement::point)});
    t.push_back({"aid", intField(&SAchievement::aid)});
    t.push_back({"complete", intField(&SAchievement::complete)});
    t.push_back({"score", intField(&SAchievement::score)});
    t.push_back({"aType", intField(&SAchievement::aType)});
    t.push_back({"achievementExData", textField(&SAchievement::achievementExData)});
    t.push_back({"value", textField(&SAchievement::value)});
    return t;
  }();
  fill(reply, r, t);
}

void unSerialize(const Json& reply, SAchievements& r) {
  static const Table<SAchievements> t = [] {
    Table<SAchievements> t;
    msg(t);
    t.push_back({"len", intField(&SAchievements::len)});
    t.push_back({"achievements", [](SAchievements& r, const Json& v) {
                   if (!v.is_array()) return;
                   // Same rule as for ranks: the list is replaced as a whole, and each element
                   // adds one entry.
                   r.achievements.clear();
                   for (const Json& e : v) {
                     SAchievement one;
                     unSerialize(e, one);
                     r.achievements.push_back(std::move(one));
                   }
                 }});
    return t;
  }();
  fill(reply, r, t);
}

// Works without a table because SError does not derive from SMsg and its error keeps the kind of
// value the reply gave.
void unSerialize(const Json& reply, SError& r) {
  if (!reply.is_object()) return;
  if (auto it = reply.find("state"); it != reply.end() && scalar(*it)) r.state = toInt(*it);
  if (auto it = reply.find("type"); it != reply.end() && scalar(*it)) r.type = toInt(*it);
  if (auto it = reply.find("error"); it != reply.end()) {
    // Integers are tested first because is_number() is true for them too; 5 stays an integer and
    // 5.5 a double. Other kinds, such as null or a list, leave error as it was.
    if (it->is_number_integer()) r.error = rt::Value(static_cast<long long>(it->get<std::int64_t>()));
    else if (it->is_number()) r.error = rt::Value(it->get<double>());
    else if (it->is_string()) r.error = rt::Value(it->get<std::string>());
  }
}

}  // namespace leaderboard::s
