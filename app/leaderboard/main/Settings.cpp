/*
 * Keeps the key text and the service address as process-wide values that start from the build's
 * defaults and can be replaced at run time. Each address set here passes through endpoint first,
 * so server() returns either an empty text or a full address.
 */
#include "leaderboard/main/Settings.h"

#include "leaderboard/BuildSettings.h"

namespace leaderboard::main {

namespace {
std::string& key() {
  static std::string k = KELVARA_RANK_KEY_DEFAULT;
  return k;
}
std::string& address() {
  static std::string a = Settings::endpoint(KELVARA_RANK_SERVER_DEFAULT);
  return a;
}
}  // namespace

const std::string& Settings::keyText() { return key(); }
void Settings::setKeyText(const std::string& k) { key() = k; }
const std::string& Settings::server() { return address(); }
void Settings::clearServer() { address().clear(); }

bool Settings::setServer(const std::string& hostOrUrl) {
  std::string e = endpoint(hostOrUrl);
  if (e.empty()) return false;
  address() = e;
  return true;
}

void Settings::reset() {
  key() = KELVARA_RANK_KEY_DEFAULT;
  address() = endpoint(KELVARA_RANK_SERVER_DEFAULT);
}

std::string Settings::endpoint(const std::string& s) {
  std::string rest;
  if (s.rfind("http://", 0) == 0) rest = s.substr(7);
  else if (s.rfind("https://", 0) == 0) rest = s.substr(8);
  else return "";
  if (rest.empty() || rest[0] == '/') return "";
  for (char c : s)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return "";
  return rest.find('/') == std::string::npos ? s + DEFAULT_PATH : s;
}

}  // namespace leaderboard::main
