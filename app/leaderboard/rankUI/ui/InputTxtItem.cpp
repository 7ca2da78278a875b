#include "leaderboard/rankUI/ui/InputTxtItem.h"

namespace leaderboard::rankUI::ui {

namespace {
// The first n characters (code points) of a UTF-8 text.
std::string prefix(const std::string& s, int n) {
  std::size_t i = 0;
  for (int k = 0; k < n && i < s.size(); ++k) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(0, i);
}
}  // namespace

std::string InputTxtItem::text() const { return field() ? field()->text() : ""; }

void InputTxtItem::setText(const std::string& t) {
  if (rt::TextField* f = field()) f->setText(prefix(t, MAX_CHARS));
}

}  // namespace leaderboard::rankUI::ui
