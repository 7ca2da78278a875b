#pragma once
// A record of the word library: one line "English|Chinese|stem".
#include <string>

#include "rt/core/Object.h"

namespace games::wordkit::word {

class WordVO : public rt::Object {
 public:
  std::string english;
  std::string chinese;
  std::string englishSoundUrl;
  std::string chineseSoundUrl;

  // soundUrlBase: the unit's recordings folder, ending in "/". Null for a
  // line with fewer than three fields (such lines are skipped).
  static rt::Ref<WordVO> parse(const std::string& text, const std::string& soundUrlBase);
};

}  // namespace games::wordkit::word
