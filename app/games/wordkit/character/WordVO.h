#pragma once
// A record of the character library: the text after one "[$]" mark,
// "group|initial-final|character|file.mp3".
#include <string>

#include "rt/core/Object.h"

namespace games::wordkit::character {

class WordVO : public rt::Object {
 public:
  int id = 0;         // the group number as written; grouping follows empty lines
  std::string sheng;  // initial
  std::string yun;    // final, with its tone mark
  std::string chinese;
  std::string soundUrl;

  // Null for a record with fewer than four fields (such records are skipped).
  static rt::Ref<WordVO> parse(const std::string& text, const std::string& soundUrlBase);
};

}  // namespace games::wordkit::character
