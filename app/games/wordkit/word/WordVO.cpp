/*
 * Parses a word line into two texts and two recording addresses.
 */
#include "games/wordkit/word/WordVO.h"

#include "games/wordkit/Text.h"

namespace games::wordkit::word {

rt::Ref<WordVO> WordVO::parse(const std::string& text, const std::string& soundUrlBase) {
  auto f = Text::split(Text::trim(text), "|");
  if (f.size() < 3) return nullptr;
  auto vo = rt::make<WordVO>();
  vo->english = f[0];
  vo->chinese = f[1];
  // The English text doubles as its file name: "cat" reads cat.mp3.
  vo->englishSoundUrl = soundUrlBase + f[0] + ".mp3";
  vo->chineseSoundUrl = soundUrlBase + f[2] + ".mp3";
  return vo;
}

}  // namespace games::wordkit::word
