#pragma once
// One entry of the promotion list: "id||gameName||imgUrl||gameUrl" on a line.
#include <optional>
#include <string>
#include <vector>

namespace promotion::spread {

struct SpreadVO {
  int id = 0;
  // A field the line does not have is absent.
  std::optional<std::string> gameName, imgUrl, gameUrl;

  // One piece of the list, already trimmed; fields are taken as they stand.
  static SpreadVO parse(const std::string& d);
  // The whole list text in line order; blank pieces are skipped, so a blank
  // line cannot shadow the entry the settings box asks for. The text "null"
  // is no list.
  static std::vector<SpreadVO> parseList(const std::string& text);

  // Only http and https addresses are loaded or opened.
  bool hasPicture() const;
  bool hasTarget() const;
};

// White space at both ends removed: blank, tab, CR, LF, VT, FF.
std::string trim(const std::string& s);
// A whole decimal number ("3", " -2 ", "4.9", "1e2") cut to an int; 0 for
// anything else or a value out of range.
int toId(const std::string& s);

}  // namespace promotion::spread
