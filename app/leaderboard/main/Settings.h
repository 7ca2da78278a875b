#pragma once
// The leaderboard's settings: the key text that enciphers the exchange and the
// service's endpoint. Their defaults come from the build configuration
// (KELVARA_RANK_KEY, KELVARA_RANK_SERVER); the `kelvara` command line can set
// both (--rank-server, --rank-key-file). The key text is never logged or shown.
#include <string>

namespace leaderboard::main {

class Settings {
 public:
  static constexpr const char* DEFAULT_PATH = "/api/Test.php";

  static const std::string& keyText();
  static void setKeyText(const std::string& key);
  // The full address requests go to; "" when none is set.
  static const std::string& server();
  // Takes "http://host[:port]" (the default path is added) or a full address;
  // false (and nothing changes) when it is not an http or https address.
  static bool setServer(const std::string& hostOrUrl);
  static void clearServer();
  static bool hasServer() { return !server().empty(); }
  // Back to the build's defaults.
  static void reset();
  // The address a host or full address stands for ("" when unusable).
  static std::string endpoint(const std::string& hostOrUrl);
};

}  // namespace leaderboard::main
