#pragma once
// One multiple-choice question of a unit question file.
#include <array>
#include <string>

#include <pugixml.hpp>

#include "rt/core/Object.h"

namespace games::hoddrim::vo {

class QueVO : public rt::Object {
 public:
  std::string que;
  int ansID = 0;
  // The right answer's text.
  std::string ans;
  // Path of the picture beside the unit file; empty when there is none.
  std::string img;
  std::string analysis;
  std::array<std::string, 4> ansList;

  bool allAnswersAreEmpty() const;

  // The record of one `que` element of the unit file read from url; null for
  // a question with no right answer (`ans` not 1 to 4, or naming an empty answer).
  static rt::Ref<QueVO> parse(const pugi::xml_node& xml, const std::string& url);
  // "[13][10]" stands for a line break.
  static std::string restoreLines(std::string s);
  // Blanks at both ends dropped.
  static std::string trim(const std::string& s);
};

}  // namespace games::hoddrim::vo
