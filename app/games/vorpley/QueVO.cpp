/*
 * Lowers the word, cuts it into UTF-8 characters and answers which character fills a given blank.
 */
#include "games/vorpley/QueVO.h"

namespace games::vorpley {

// chars_ is split from the member word, not from w: word is declared first, so it is already in
// lower case here.
QueVO::QueVO(const std::string& w, std::vector<std::size_t> list)
    : word(lower(w)), emptyIndexList(std::move(list)), chars_(split(word)) {}

std::string QueVO::letterOf(std::size_t k) const {
  if (k >= emptyIndexList.size() || emptyIndexList[k] >= chars_.size()) return "";
  return chars_[emptyIndexList[k]];
}

std::string QueVO::lower(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::vector<std::string> QueVO::split(const std::string& s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length: 0xE4 >> 4 is 0xE, so that character takes three
    // bytes.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // A sequence cut short or with a bad follow-up byte: the lead byte alone.
    for (std::size_t k = 1; k < n; ++k)
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) n = 1;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace games::vorpley
