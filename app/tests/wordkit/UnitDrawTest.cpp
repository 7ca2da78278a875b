// Which units the covers can draw: the library year from the grade, the
// units of the term, and for the games' default books the files that exist.
#include <filesystem>
#include <set>

#include "WordkitTest.h"
#include "games/glenquist/Config.h"
#include "games/gorrimay/Config.h"
#include "games/mizzard/Config.h"
#include "games/plinket/Config.h"
#include "games/skarnow/Config.h"
#include "games/tamberly/Config.h"
#include "games/vorpley/Config.h"
#include "games/wordkit/UnitDraw.h"

using namespace games::wordkit;

namespace {

using UnitDrawTest = WordkitTest;

TEST_F(UnitDrawTest, GradeClampedTermUnchanged) {
  // The rows fit a year of grade minus 2, held between 1 and 4: grade 5 gives 3, grade 9 gives 4
  // and grade 1 gives 1. Terms 0 and 3 pass through as they are, which leaves them without units.
  struct Case {
    LibraryKind kind;
    int grade, term, year, units;
  } cases[] = {
      {LibraryKind::Word, 1, 1, 1, 4},     {LibraryKind::Word, 4, 2, 2, 5},      {LibraryKind::Word, 9, 1, 4, 5},
      {LibraryKind::Sentence, 5, 2, 3, 5}, {LibraryKind::Character, 2, 2, 1, 5}, {LibraryKind::Character, 7, 1, 4, 6},
      {LibraryKind::Word, 4, 3, 2, 0},     {LibraryKind::Sentence, 4, 0, 2, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "grade " << c.grade << " term " << c.term);
    std::set<int> seen;
    // Draws are random, so the set of units is gathered over many. With six equally likely units,
    // the chance that 200 draws miss one is negligible.
    for (int i = 0; i < 200; ++i) {
      UnitDraw d = UnitDraw::draw(c.kind, BookVO(1, 1, c.grade, c.term), "Q/");
      EXPECT_EQ(d.year, c.year);
      EXPECT_EQ(d.term, c.term);
      seen.insert(d.unit);
    }
    std::set<int> want;
    for (int u = 1; u <= c.units; ++u) want.insert(u);
    if (c.units == 0) want = {0};  // no entry: unit 0, a file that does not exist
    // Comparing whole sets catches both a unit outside the range and one that is never drawn.
    EXPECT_EQ(seen, want);
  }
}

TEST_F(UnitDrawTest, Paths) {
  // The numbers are passed as year, unit, term, the order they have in the name: 2, 3, 1 gives
  // g2u3t1. The sound base is the same path with a slash in place of the extension, ready for a
  // file name to be appended.
  UnitDraw d(LibraryKind::Word, 2, 3, 1, "lib2/que/");
  EXPECT_EQ(d.unitFile, "lib2/que/en_cn/g2u3t1.txt");
  EXPECT_EQ(d.soundUrlBase, "lib2/que/en_cn/g2u3t1/");
  UnitDraw s(LibraryKind::Character, 1, 5, 2, "");
  EXPECT_EQ(s.unitFile, "cizu/g1u5t2.txt");
  EXPECT_EQ(UnitDraw(LibraryKind::Sentence, 4, 1, 1, "").soundUrlBase, "juzi/g4u1t1/");
}

TEST_F(UnitDrawTest, DefaultBooksDrawOnlyShippedUnits) {
  for (const GameConfig* config :
       {&games::skarnow::config(), &games::vorpley::config(), &games::tamberly::config(), &games::mizzard::config(),
        &games::glenquist::config(), &games::plinket::config(), &games::gorrimay::config()}) {
    struct {
      const GameConfig& config;
    } c{*config};
    SCOPED_TRACE(c.config.title);
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
      UnitDraw d = UnitDraw::draw(c.config.library, c.config.defaultBook, "lib2/que/");
      seen.insert(d.unitFile);
      // The drawn paths are relative, so they are joined to the source root before looking on
      // disk. Each unit needs both its text file and its folder of recordings.
      EXPECT_TRUE(std::filesystem::is_regular_file(sourceRoot() + "/" + d.unitFile)) << d.unitFile;
      EXPECT_TRUE(std::filesystem::is_directory(sourceRoot() + "/" + d.soundUrlBase)) << d.soundUrlBase;
    }
    std::set<std::string> want;
    // The default books come down to one year and term per library: year 1, term 1 with five units
    // for characters, and year 2, term 1 with four units for words and sentences.
    if (c.config.library == LibraryKind::Character) {
      for (int u = 1; u <= 5; ++u) want.insert("lib2/que/cizu/g1u" + std::to_string(u) + "t1.txt");
    } else {
      std::string lib = c.config.library == LibraryKind::Word ? "en_cn" : "juzi";
      for (int u = 1; u <= 4; ++u) want.insert("lib2/que/" + lib + "/g2u" + std::to_string(u) + "t1.txt");
    }
    EXPECT_EQ(seen, want);
  }
}

}  // namespace
