#pragma once
// Lines the app writes for diagnosis (its trace output). Kept in memory for
// tests and scripts (`log`), optionally echoed to stderr.
#include <string>
#include <vector>

namespace rt::native {

class DebugLog {
 public:
  static void write(std::string line);
  static const std::vector<std::string>& lines();
  static bool contains(const std::string& line);
  static std::string text();
  static void clear();
  static void setEcho(bool toStderr);
};

}  // namespace rt::native
