#pragma once
// Every call the app makes on the device, life-cycle and native-extension
// layers, one line each ("analytics.start appKey=<32:1a2b3c4d> channel=baidu").
// Scripts write it out with `log`; tests assert on it.
#include <string>
#include <vector>

namespace rt::native {

class CallLog {
 public:
  static void append(std::string line);
  static const std::vector<std::string>& lines();
  // Lines that start with prefix ("ads." for every advertising call).
  static std::vector<std::string> linesStartingWith(const std::string& prefix);
  static bool contains(const std::string& line);
  static std::string text();  // every line followed by a line feed
  static void clear();
  // A secret (app key, advertising key) as its length and a short hash,
  // "<8:1a2b3c4d>", so logs never hold the text itself.
  static std::string secret(const std::string& text);
};

}  // namespace rt::native
