/*
 * Turns the promotion list's text into entries and judges their addresses. parseList() cuts and
 * trims the lines, parse() splits one into fields and toId() reads its number. Malformed text is
 * not reported: it yields an id of 0, an absent field or no entry.
 */
#include "promotion/spread/SpreadVO.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "rt/net/Browser.h"

namespace promotion::spread {

std::string trim(const std::string& s) {
  static const char* ws = " \t\r\n\v\f";
  std::size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

int toId(const std::string& s) {
  std::string t = trim(s);
  if (t.empty()) return 0;
  // Decimal only: no hexadecimal, no "inf" or "nan".
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E')) return 0;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // "1-2" passes the character test but stops strtod after the 1, so the end pointer is compared
  // too.
  if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return 0;
  v = std::trunc(v);
  if (v < double(INT_MIN) || v > double(INT_MAX)) return 0;
  return int(v);
}

// "7||Chess" gives id 7 and a name, with both addresses absent; "7||||x" has an empty name and the
// picture address "x". Fields past the fourth are ignored.
SpreadVO SpreadVO::parse(const std::string& d) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (true) {
    std::size_t sep = d.find("||", at);
    fields.push_back(d.substr(at, sep == std::string::npos ? std::string::npos : sep - at));
    if (sep == std::string::npos) break;
    at = sep + 2;
  }
  SpreadVO vo;
  vo.id = toId(fields[0]);
  if (fields.size() > 1) vo.gameName = fields[1];
  if (fields.size() > 2) vo.imgUrl = fields[2];
  if (fields.size() > 3) vo.gameUrl = fields[3];
  return vo;
}

std::vector<SpreadVO> SpreadVO::parseList(const std::string& text) {
  std::vector<SpreadVO> list;
  std::string all = trim(text);
  if (all == "null") return list;  // the online parameter's "no list"
  std::size_t at = 0;
  // With <=, empty text passes through once as a blank piece, which is skipped.
  while (at <= all.size()) {
    std::size_t lf = all.find('\n', at);
    std::string piece = trim(all.substr(at, lf == std::string::npos ? std::string::npos : lf - at));
    if (!piece.empty()) list.push_back(parse(piece));
    if (lf == std::string::npos) break;
    at = lf + 1;
  }
  return list;
}

bool SpreadVO::hasPicture() const { return imgUrl && rt::net::isBrowsableUrl(*imgUrl); }

bool SpreadVO::hasTarget() const {
  // The presence test must come first, as the others read the value.
  return gameUrl && !gameUrl->empty() && *gameUrl != "null" && rt::net::isBrowsableUrl(*gameUrl);
}

}  // namespace promotion::spread
