#include "games/wordkit/character/WordVO.h"

#include <cstdlib>

#include "games/wordkit/Text.h"

namespace games::wordkit::character {

rt::Ref<WordVO> WordVO::parse(const std::string& text, const std::string& soundUrlBase) {
  auto f = Text::split(Text::trim(text), "|");
  if (f.size() < 4) return nullptr;
  auto vo = rt::make<WordVO>();
  // Leading digits, as a loose integer read would take them; none gives 0.
  vo->id = static_cast<int>(std::strtol(f[0].c_str(), nullptr, 10));
  auto pinyin = Text::split(f[1], "-");
  vo->sheng = pinyin[0];
  vo->yun = pinyin.size() > 1 ? pinyin[1] : "";
  vo->chinese = f[2];
  vo->soundUrl = soundUrlBase + f[3];
  return vo;
}

}  // namespace games::wordkit::character
