#include "games/quillop/utils/Chars.h"

namespace games::quillop::utils {

std::vector<std::string> Chars::split(const std::string& text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // Continuation bytes only; a sequence cut short ends where they stop.
    std::size_t k = 1;
    while (k < n && i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80) ++k;
    out.push_back(text.substr(i, k));
    i += k;
  }
  return out;
}

}  // namespace games::quillop::utils
