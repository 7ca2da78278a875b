/*
 * Plain string helpers that leave their input untouched.
 */
#include "games/wordkit/Text.h"

namespace games::wordkit {

std::string Text::trim(const std::string& s) {
  const char* ws = " \t\r\n";
  std::size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

std::vector<std::string> Text::split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  // An empty separator would match without moving from, and the loop would never end.
  if (sep.empty()) {
    out.push_back(s);
    return out;
  }
  std::size_t from = 0;
  for (;;) {
    std::size_t at = s.find(sep, from);
    if (at == std::string::npos) {
      // The tail is pushed even when empty, so callers can read piece 0 unchecked.
      out.push_back(s.substr(from));
      return out;
    }
    out.push_back(s.substr(from, at - from));
    from = at + sep.size();
  }
}

}  // namespace games::wordkit
