#pragma once
// The few text operations the unit readers need.
#include <string>
#include <vector>

namespace games::wordkit {

class Text {
 public:
  // Drops spaces, tabs, CRs and LFs at both ends.
  static std::string trim(const std::string& s);
  // Every piece between separators, empty ones included ("a||b" gives three).
  static std::vector<std::string> split(const std::string& s, const std::string& sep);
};

}  // namespace games::wordkit
