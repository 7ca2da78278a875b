/*
 * Parses a sentence line into words and a recording address.
 */
#include "games/wordkit/sentence/WordVO.h"

#include "games/wordkit/Text.h"

namespace games::wordkit::sentence {

rt::Ref<WordVO> WordVO::parse(const std::string& text, const std::string& soundUrlBase) {
  auto f = Text::split(Text::trim(text), "|");
  if (f.size() < 2) return nullptr;
  auto vo = rt::make<WordVO>();
  vo->wordList = Text::split(Text::trim(f[0]), " ");
  vo->soundUrl = soundUrlBase + f[1];
  return vo;
}

}  // namespace games::wordkit::sentence
