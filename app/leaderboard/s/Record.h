#pragma once
// Record reading (unSerialize): a reply object fills a record member by
// member through the record's field table, with loose conversions:
//   int   a number cut toward zero; a text read as a decimal number (else 0);
//         true 1; false and null 0
//   text  a text as it is; a number as its decimal text; true/false; null none
//   bool  false for false, 0, "", null; true otherwise
// Arrays go only into list fields, objects only into record fields (an empty
// object or null there keeps the default); unknown members are ignored.
#include <string>

#include "leaderboard/s/SAchievements.h"
#include "leaderboard/s/SError.h"
#include "leaderboard/s/SLoad.h"
#include "leaderboard/s/SRanks.h"
#include "leaderboard/s/SRegister.h"
#include "rt/codec/Json.h"

namespace leaderboard::s {

using Json = rt::codec::Json::Value;

int toInt(const Json& v);
Text toText(const Json& v);
bool toBool(const Json& v);
double toNumber(const Json& v);  // JS-like Number(); NaN when no number
// JS-like v == 1 (1, true, "1", "1.0").
bool looseEqualsOne(const Json& v);
// A number as JS writes it (7.5, 15, 1e+21).
std::string numberText(double d);

void unSerialize(const Json& reply, SMsg& r);
void unSerialize(const Json& reply, SRegister& r);
void unSerialize(const Json& reply, SRank& r);
void unSerialize(const Json& reply, SRanks& r);
void unSerialize(const Json& reply, SLoad& r);
void unSerialize(const Json& reply, SAchievement& r);
void unSerialize(const Json& reply, SAchievements& r);
void unSerialize(const Json& reply, SError& r);

}  // namespace leaderboard::s
