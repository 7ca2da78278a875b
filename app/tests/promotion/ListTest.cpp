// The promotion list: pieces, blanks, "null", ids and which addresses count.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "promotion/spread/SpreadVO.h"

using promotion::spread::SpreadVO;
using promotion::spread::toId;

namespace {

using Opt = std::optional<std::string>;
// Checks how the list text becomes entries, how an id is read and which addresses count as web
// addresses. The parser only splits and keeps fields as they are; whether an address can be used
// is decided later by the entry itself. An absent field and an empty one stay apart throughout,
// which is why the fields are optional strings.
const Opt none = std::nullopt;

struct Entry {
  int id;
  Opt name, img, game;
};

// Entries with the same id all stay in this list; which of them wins is settled after parsing.
struct ListCase {
  const char* what;
  std::string text;
  std::vector<Entry> entries;  // in list order (before ids are merged)
};

// Blanks at the outer ends of the text go, those beside a separator stay: " 5 || E || a " gives
// the name " E " and a picture address with its leading blank but no trailing one. "4||||||" holds
// three separators, so three empty fields follow the id.
TEST(SpreadList, PiecesBecomeEntriesInOrder) {
  const std::string a = "http://127.0.0.1:9/a.png", b = "https://x.org/b.jpg";
  const std::vector<ListCase> cases = {
      {"one full line", "1||Word Fun||" + a + "||http://app/1", {{1, "Word Fun", a, "http://app/1"}}},
      {"two lines", "1||A||" + a + "||u1\n2||B||" + b + "||null", {{1, "A", a, "u1"}, {2, "B", b, "null"}}},
      {"CRLF ends", "1||A||" + a + "||u1\r\n2||B||" + b + "||u2\r\n", {{1, "A", a, "u1"}, {2, "B", b, "u2"}}},
      {"blank lines skipped", "\n\n1||A||" + a + "\n \t \n\r\n2||B\n\n", {{1, "A", a, none}, {2, "B", none, none}}},
      {"missing fields absent", "7", {{7, none, none, none}}},
      {"extra fields ignored", "3||C||" + a + "||u||more||more", {{3, "C", a, "u"}}},
      {"empty fields kept empty", "4||||||", {{4, "", "", ""}}},
      {"fields not trimmed", " 5 || E || " + a + " ", {{5, " E ", " " + a, none}}},
      {"non-number id", "abc||X||" + a, {{0, "X", a, none}}},
      {"the text null", "null", {}},
      {"null around blanks", "  null \n", {}},
      {"only white space", " \r\n\t\n ", {}},
      {"empty", "", {}},
      {"null as a field", "6||null||null||null", {{6, "null", "null", "null"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto list = SpreadVO::parseList(c.text);
    // Has to stop the test on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(list.size(), c.entries.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].id, c.entries[i].id);
      EXPECT_EQ(list[i].gameName, c.entries[i].name);
      EXPECT_EQ(list[i].imgUrl, c.entries[i].img);
      EXPECT_EQ(list[i].gameUrl, c.entries[i].game);
    }
  }
}

// The whole text has to be a number, apart from blanks around it, so "3a" and "3 4" give 0.
// Fractions are cut toward zero: -4.9 gives -4. A value beyond int, such as 99999999999, gives 0
// and is not clamped. A line with a bad id thus becomes the entry that show(0) looks for first.
TEST(SpreadList, IdsAreWholeDecimalNumbersCutToInt) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"3", 3},           {" 3 ", 3}, {"-2", -2}, {"4.9", 4},  {"-4.9", -4},
      {"1e2", 100},       {"+8", 8},  {"", 0},    {"abc", 0},  {"3a", 0},
      {"0x10", 0},        {"inf", 0}, {"nan", 0}, {"1e40", 0}, {"2147483647", 2147483647},
      {"99999999999", 0}, {"3 4", 0}, {"١", 0},
  };
  for (const auto& [text, id] : cases) EXPECT_EQ(toId(text), id) << '"' << text << '"';
}

TEST(SpreadList, OnlyHttpAndHttpsAddressesArePicturesOrTargets) {
  struct Case {
    Opt url;
    bool picture, target;
  };
  // The scheme may be in capitals, but something has to follow it and no blank may occur. "null"
  // passes through the parser as ordinary text and is turned down here.
  const std::vector<Case> cases = {
      {"http://127.0.0.1:8/a.png", true, true},
      {"HTTPS://x.org/b.jpg", true, true},
      {none, false, false},
      {"", false, false},
      {"null", false, false},
      {"javascript:alert(1)", false, false},
      {"file:///etc/passwd", false, false},
      {"intent://scan#Intent;end", false, false},
      {"market://details?id=x", false, false},
      {"ftp://x.org/a.png", false, false},
      {" http://x.org/a.png", false, false},  // the blank before stays: no address
      {"http://", false, false},
      {"http://x.org/a b.png", false, false},
  };
  for (const auto& c : cases) {
    SpreadVO vo;
    // Both fields get the same address, so one table covers the picture and the target.
    vo.imgUrl = c.url;
    vo.gameUrl = c.url;
    EXPECT_EQ(vo.hasPicture(), c.picture) << c.url.value_or("(absent)");
    EXPECT_EQ(vo.hasTarget(), c.target) << c.url.value_or("(absent)");
  }
}

}  // namespace
