// The fifty built-in puzzles against their rules, read from their rows and
// idiom lists; the validator itself against puzzles that break one rule each.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Validator.h"
#include "games/quillop/vo/Puzzles.h"

namespace qlptest {
namespace {

using games::quillop::vo::builtInPuzzles;
using games::quillop::vo::Puzzle;

// Fifty entries with first id 1 and last id 50 leave no gap in the ids. Each fault becomes its own
// failure, so one bad puzzle does not hide the next.
TEST(Puzzles, FiftyPuzzlesKeepEveryRule) {
  const auto& table = builtInPuzzles();
  ASSERT_EQ(table.size(), 50u);
  EXPECT_EQ(table.begin()->first, 1);
  EXPECT_EQ(table.rbegin()->first, 50);
  for (const auto& [id, p] : table)
    for (const std::string& f : puzzleFaults(id, p)) ADD_FAILURE() << f;
}

TEST(Puzzles, GradedBySizeWithRepeatsAndManyDifferentIdioms) {
  std::map<int, int> sizes;  // idioms -> puzzles
  int withRepeats = 0;
  // A multiset keeps duplicates: its size counts every listed idiom, and count(w) goes above 1
  // when an idiom is listed twice anywhere.
  std::multiset<std::string> used;
  std::set<std::string> firsts;
  for (const auto& [id, p] : builtInPuzzles()) {
    ++sizes[static_cast<int>(p.words.size())];
    withRepeats += hasRepeats(p);
    used.insert(p.words.begin(), p.words.end());
    firsts.insert(p.words.front());
  }
  // Ids 1 to 14 hold four idioms and each larger size has twelve ids, so the total below is 14*4 +
  // 12*5 + 12*6 + 12*7 = 272.
  EXPECT_EQ(sizes, (std::map<int, int>{{4, 14}, {5, 12}, {6, 12}, {7, 12}}));
  EXPECT_EQ(withRepeats, 35);
  EXPECT_EQ(used.size(), 272u);
  for (const auto& w : used) EXPECT_EQ(used.count(w), 1u) << w << " is used in more than one puzzle";
  EXPECT_EQ(firsts.size(), 50u) << "each puzzle shows an idiom of its own on the draw scene";
}

// Every idiom is one of the checked list the authoring tool works from.
TEST(Puzzles, EveryIdiomIsInTheAuthoredList) {
  std::ifstream in(std::string(KELVARA_SOURCE_ROOT) + "/tools/idiomgrid/idioms.txt");
  // Without this stop an unreadable file would leave the list empty and every idiom would be
  // blamed.
  ASSERT_TRUE(in);
  std::set<std::string> list;
  for (std::string line; std::getline(in, line);) {
    // Text from a # on is dropped; with no #, find gives npos and substr keeps the whole line. A
    // line may hold several idioms split by spaces.
    std::istringstream words(line.substr(0, line.find('#')));
    for (std::string w; words >> w;) list.insert(w);
  }
  EXPECT_GT(list.size(), 500u);
  for (const auto& [id, p] : builtInPuzzles())
    for (const auto& w : p.words) EXPECT_TRUE(list.count(w)) << id << ": " << w;
}

struct BadCase {
  const char* why;
  Puzzle p;
  const char* fault;  // a piece of the expected message
};

class Validator : public ::testing::TestWithParam<BadCase> {};

// Id 1 asks for four idioms. A broken puzzle can raise several faults at once, so one piece is
// sought in the joined messages and the others are let stand.
TEST_P(Validator, FindsTheBrokenRule) {
  auto faults = puzzleFaults(1, GetParam().p);
  std::string all;
  for (auto& f : faults) all += f + "\n";
  EXPECT_NE(all.find(GetParam().fault), std::string::npos) << GetParam().why << "\n" << all;
}

// Fillers such as x, a and b bring a list up to the four idioms id 1 wants; they raise faults of
// their own, which the test ignores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Validator,
    ::testing::Values(
        BadCase{"a line of three",
                {{"一心一意ｘ", "ｘ花ｘｘｘ", "ｘ怒ｘｘｘ", "ｘｘｘｘｘ"}, {"一心一意", "心花怒放"}},
                "no listed idiom: 心花怒"},
        BadCase{"idioms side by side",
                {{"一心一意", "ｘ花五ｘ", "ｘ怒一ｘ", "ｘ放十ｘ"}, {"一心一意", "心花怒放", "一五一十", "x"}},
                "no listed idiom: 花五"},
        BadCase{"a stray character",
                {{"一心一意ｘ", "ｘ花ｘｘ好", "ｘ怒ｘｘｘ", "ｘ放ｘｘｘ"}, {"一心一意", "心花怒放", "a", "b"}},
                "outside every idiom"},
        BadCase{"first column empty",
                {{"ｘ一心一意", "ｘｘ花ｘｘ", "ｘｘ怒ｘｘ", "ｘｘ放ｘｘ"}, {"一心一意", "心花怒放", "a", "b"}},
                "first column empty"},
        BadCase{"too few idioms",
                {{"一心一意ｘ", "ｘ花ｘｘｘ", "ｘ怒ｘｘｘ", "ｘ放ｘｘｘ"}, {"一心一意", "心花怒放"}},
                "2 idioms, 4 wanted"},
        BadCase{"rows of unequal length",
                {{"一心一意", "ｘ花ｘｘｘ", "ｘ怒ｘｘ", "ｘ放ｘｘ"}, {"一心一意", "心花怒放"}},
                "unequal"},
        BadCase{"a listed idiom missing",
                {{"一心一意ｘ", "ｘ花ｘｘｘ", "ｘ怒ｘｘｘ", "ｘ放ｘｘｘ"},
                 {"一心一意", "心花怒放", "一五一十", "十全十美"}},
                "一五一十 is not one line"},
        BadCase{"a letter in a cell",
                {{"一心一意a", "ｘ花ｘｘｘ", "ｘ怒ｘｘｘ", "ｘ放ｘｘｘ"}, {"一心一意", "心花怒放"}},
                "no character: a"},
        BadCase{"three rows", {{"一心一意", "ｘ花ｘｘ", "ｘ怒ｘｘ"}, {"一心一意"}}, "3 rows"}));

TEST(ValidatorSelf, AcceptsAWellFormedPuzzleAndSeesRepeats) {
  // Four idioms crossing at 心, 意 and 发 fill 16 - 3 = 13 cells, just what id 1 needs.
  Puzzle p{{"一心一意ｘｘｘ", "ｘ花ｘ气ｘｘｘ", "ｘ怒ｘ风ｘｘｘ", "ｘ放ｘ发愤图强"},
           {"一心一意", "心花怒放", "意气风发", "发愤图强"}};
  EXPECT_TRUE(puzzleFaults(1, p).empty()) << testing::PrintToString(puzzleFaults(1, p));
  EXPECT_TRUE(hasRepeats(p));  // 一 stands in two cells
  EXPECT_FALSE(hasRepeats(Puzzle{{"春暖花开ｘ"}, {}}));
  // As id 15 the same grid falls short: 5 idioms, 16 characters and 4 shared cells are wanted.
  EXPECT_FALSE(puzzleFaults(15, p).empty()) << "puzzles 15 to 26 hold five idioms";
}

}  // namespace
}  // namespace qlptest
