#pragma once
// A record of the sentence library: one line "Sentence.|file.mp3". The
// sentence is kept only as its words.
#include <string>
#include <vector>

#include "rt/core/Object.h"

namespace games::wordkit::sentence {

class WordVO : public rt::Object {
 public:
  std::vector<std::string> wordList;  // punctuation stays with its word
  std::string soundUrl;

  // Null for a line with fewer than two fields (such lines are skipped).
  static rt::Ref<WordVO> parse(const std::string& text, const std::string& soundUrlBase);
};

}  // namespace games::wordkit::sentence
