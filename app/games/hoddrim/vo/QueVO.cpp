/*
 * Reads one question from its XML element and rejects it with null when the right answer is
 * missing or unusable. Texts pass through restoreLines, while the answer number and picture name
 * are trimmed.
 */
#include "games/hoddrim/vo/QueVO.h"

#include <charconv>

#include "rt/codec/Xml.h"

namespace games::hoddrim::vo {

using rt::codec::Xml;

// Answers are not trimmed, so one made of blanks counts as filled.
bool QueVO::allAnswersAreEmpty() const {
  for (const std::string& a : ansList)
    if (!a.empty()) return false;
  return true;
}

std::string QueVO::restoreLines(std::string s) {
  static const std::string mark = "[13][10]";
  std::string out;
  std::size_t pos = 0;
  for (std::size_t at; (at = s.find(mark, pos)) != std::string::npos; pos = at + mark.size()) {
    out.append(s, pos, at - pos);
    out.push_back('\n');
  }
  // Adds what follows the last mark, or the whole text if there is none: "a[13][10]b" gives "a", a
  // line break and "b".
  out.append(s, pos, std::string::npos);
  return out;
}

std::string QueVO::trim(const std::string& s) {
  const char* blanks = " \t\r\n\f\v";
  std::size_t b = s.find_first_not_of(blanks);
  // Text made only of blanks has no first character to cut from.
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

rt::Ref<QueVO> QueVO::parse(const pugi::xml_node& xml, const std::string& url) {
  auto q = rt::make<QueVO>();
  pugi::xml_node first = xml.child("q");
  q->que = restoreLines(Xml::text(first));
  std::string ans = trim(Xml::attr(first, "ans"));
  int id = 0;
  auto [end, ec] = std::from_chars(ans.data(), ans.data() + ans.size(), id);
  // The number must fill the whole text: "2" passes, while "2x", "5" and an empty text are
  // rejected.
  if (ans.empty() || ec != std::errc() || end != ans.data() + ans.size() || id < 1 || id > 4) return nullptr;
  q->ansID = id;
  q->img = trim(Xml::attr(first, "img"));
  if (!q->img.empty()) {
    std::size_t slash = url.rfind('/');
    // The picture is looked up beside the unit file: "unit/u1.xml" with "p.png" gives
    // "unit/p.png". A url without a slash leaves the name unchanged.
    q->img = (slash == std::string::npos ? std::string() : url.substr(0, slash + 1)) + q->img;
  }
  q->analysis = restoreLines(Xml::text(xml.child("Analysis")));
  static const char* const names[4] = {"a1", "a2", "a3", "a4"};
  for (std::size_t i = 0; i < 4; ++i) q->ansList[i] = restoreLines(Xml::text(xml.child(names[i])));
  // ansID counts from 1 and the list from 0, so answer 3 is ansList[2].
  q->ans = q->ansList[static_cast<std::size_t>(id - 1)];
  if (q->ans.empty()) return nullptr;
  return q;
}

}  // namespace games::hoddrim::vo
