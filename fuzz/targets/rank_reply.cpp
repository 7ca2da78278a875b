// Leaderboard replies: Base64 of DES-CBC holding JSON (its only line, or its
// second), read into the reply records through their field tables. The input
// is read as a reply body and, enciphered with the key, as the text inside
// one, so mutations reach the JSON reader and the records.
#include "fuzz/FuzzInput.h"
#include "leaderboard/main/PostLoaderEx.h"
#include "leaderboard/main/Settings.h"
#include "leaderboard/s/Record.h"
#include "rt/crypto/Des.h"

namespace {

// The key text the app is built with (a build setting).
const std::string& key() { return leaderboard::main::Settings::keyText(); }

void records(const leaderboard::s::Json& v) {
  namespace s = leaderboard::s;
  s::SMsg msg;
  s::SRegister reg;
  s::SRank rank;
  s::SRanks ranks;
  s::SLoad load;
  s::SAchievement one;
  s::SAchievements all;
  s::SError error;
  s::unSerialize(v, msg);
  s::unSerialize(v, reg);
  s::unSerialize(v, rank);
  s::unSerialize(v, ranks);
  s::unSerialize(v, load);
  s::unSerialize(v, one);
  s::unSerialize(v, all);
  s::unSerialize(v, error);
}

void body(const std::string& text) {
  auto parsed = leaderboard::main::PostLoaderEx::parseBody(text, key());
  if (parsed.ok) records(parsed.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = fuzz::textFile(data, size);
  if (!text) return 0;
  body(*text);
  if (auto enciphered = rt::crypto::Des::encipherBase64(*text, key())) body(*enciphered);
  if (auto json = rt::codec::Json::parse(*text)) records(*json);
  return 0;
}
