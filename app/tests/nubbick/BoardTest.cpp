// The board model on the 20 built-in levels and on small made-up boards: the
// level records, the groups, the falls, the cat's drops and runs, and a search
// that passes every level in the fewest clearings it can be passed in.
#include <gtest/gtest.h>

#include <set>

#include "Solve.h"
#include "games/nubbick/BoardModel.h"
#include "games/nubbick/MapVO.h"

namespace nbktest {
namespace {

using games::nubbick::CatStep;
using games::nubbick::MapVO;
using games::nubbick::Move;
using Tap = BoardModel::Tap;

struct LevelRow {
  int level;
  int texts;
  CellPos cat;
  int exitCol;
  int blocks, arrows;
  std::set<int> colours;
  int fewest;
};

// What each level holds, and the fewest clearings (a bottom-row clearing counts, with its question).
const LevelRow LEVELS[] = {
    {1, 10, {0, 4}, 4, 30, 0, {2, 3, 5}, 2},       {2, 10, {0, 4}, 4, 24, 0, {1, 2, 3, 4, 5}, 5},
    {3, 10, {0, 4}, 4, 47, 0, {2, 3, 4, 5}, 5},    {4, 10, {0, 6}, 2, 19, 4, {1, 2, 3}, 2},
    {5, 10, {0, 1}, 8, 16, 7, {1, 3}, 3},          {6, 10, {0, 2}, 8, 29, 6, {1, 2, 3}, 6},
    {7, 10, {1, 4}, 0, 31, 5, {1, 2, 3, 5, 6}, 5}, {8, 10, {0, 4}, 8, 21, 4, {1, 3}, 3},
    {9, 10, {0, 4}, 4, 26, 0, {1, 2, 3, 5}, 4},    {10, 10, {0, 8}, 2, 28, 6, {1, 2, 3}, 8},
    {11, 10, {0, 4}, 4, 44, 0, {2, 3, 4, 6}, 4},   {12, 10, {0, 5}, 8, 42, 16, {1, 2, 3, 4, 5}, 6},
    {13, 10, {0, 4}, 1, 23, 5, {1, 2, 3, 6}, 5},   {14, 10, {1, 5}, 2, 35, 3, {1, 2, 3, 4, 5, 6}, 6},
    {15, 10, {0, 8}, 1, 27, 7, {1, 3, 4, 5}, 5},   {16, 10, {0, 3}, 6, 25, 3, {1, 2, 3}, 3},
    {17, 10, {0, 1}, 7, 28, 6, {1, 2, 3}, 3},      {18, 10, {0, 2}, 8, 31, 8, {1, 2, 3}, 4},
    {19, 10, {2, 2}, 8, 34, 6, {1, 3, 5}, 7},      {20, 9, {1, 7}, 0, 32, 7, {2, 3, 4, 5, 6}, 5},
};

void PrintTo(const LevelRow& r, std::ostream* os) { *os << "level " << r.level; }

class Levels : public ::testing::TestWithParam<LevelRow> {};

TEST_P(Levels, RecordHoldsItsCatExitAndBlocks) {
  const LevelRow& want = GetParam();
  EXPECT_EQ(static_cast<int>(MapVO::rowTexts(want.level).size()), want.texts);
  MapVO vo = MapVO::createMap(want.level);
  ASSERT_EQ(vo.row, 10);
  ASSERT_EQ(vo.col, 9);
  int cats = 0, exits = 0;
  for (const auto& row : vo.map) {
    ASSERT_EQ(row.size(), 9u);
    for (const auto& code : row) {
      ASSERT_EQ(code.size(), 2u);
      cats += code == "99";
      exits += code == "88";
    }
  }
  EXPECT_EQ(cats, 1);
  EXPECT_EQ(exits, want.level == 13 ? 2 : 1);
  EXPECT_EQ(vo.exitCol, want.exitCol);

  BoardModel b(vo);
  EXPECT_EQ(b.cat(), want.cat);
  EXPECT_EQ(b.exitCol(), want.exitCol);
  int blocks = 0, arrows = 0;
  std::set<int> colours;
  for (int r = 0; r <= BoardModel::BOTTOM; ++r)
    for (int c = 0; c < BoardModel::COLS; ++c)
      if (b.hasBlock(r, c)) {
        ++blocks;
        colours.insert(b.cell(r, c).color);
        if (b.cell(r, c).direction != 0) {
          ++arrows;
          EXPECT_TRUE(b.cell(r, c).hasArrow);
          EXPECT_NE(c, b.cell(r, c).direction == 1 ? 0 : 8) << "an arrow points out of the grid";
        }
      }
  EXPECT_EQ(blocks, want.blocks);
  EXPECT_EQ(arrows, want.arrows);
  EXPECT_EQ(colours, want.colours);
  // The cat stands on a block without an arrow.
  const auto& under = b.cell(want.cat.row + 1, want.cat.col);
  EXPECT_TRUE(under.block());
  EXPECT_EQ(under.direction, 0);
  // Exits only in row 9.
  for (int c = 0; c < 9; ++c) EXPECT_EQ(b.cell(9, c).color == 8, vo.map[9][static_cast<std::size_t>(c)] == "88");
}

TEST_P(Levels, NothingFallsBeforeTheFirstClearing) {
  // Clearing an empty group runs the fall check alone: the start layout is settled.
  BoardModel b(MapVO::createMap(GetParam().level));
  std::string before = b.key();
  Move m = b.killGrids();
  EXPECT_TRUE(m.falls.empty());
  EXPECT_FALSE(m.exited);
  EXPECT_EQ(b.key(), before);
}

TEST_P(Levels, PassedInTheFewestClearings) {
  const LevelRow& want = GetParam();
  BoardModel start(MapVO::createMap(want.level));
  std::optional<Solution> s = solve(start, true, want.fewest);
  ASSERT_TRUE(s) << "level " << want.level << " passes in " << want.fewest;
  EXPECT_EQ(static_cast<int>(s->taps.size()), want.fewest);
  // Nothing shorter passes.
  EXPECT_FALSE(solve(start, true, want.fewest - 1)) << "level " << want.level;
  // Replaying the taps passes exactly on the last one.
  BoardModel b = start;
  for (std::size_t i = 0; i < s->taps.size(); ++i) {
    ASSERT_NE(b.tap(s->taps[i].row, s->taps[i].col), Tap::None);
    Move m = b.killGrids();
    EXPECT_EQ(m.exited, i + 1 == s->taps.size());
    if (m.exited) {
      EXPECT_TRUE(m.passed);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, Levels, ::testing::ValuesIn(LEVELS),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A board from row texts (aligned to the bottom of the grid, as the levels are).
BoardModel board(std::vector<std::string> rows) { return BoardModel(MapVO::fromRows(rows)); }

std::vector<CellPos> cells(std::initializer_list<CellPos> l) { return l; }

TEST(MapVO, RowTextsAreAlignedToTheBottomAndFilledToNine) {
  MapVO l20 = MapVO::createMap(20);
  EXPECT_EQ(l20.map[0], std::vector<std::string>(9, "00")) << "nine texts: row 0 is empty";
  EXPECT_EQ(l20.map[1][7], "99");
  MapVO l17 = MapVO::createMap(17);
  EXPECT_EQ(MapVO::rowTexts(17)[2], "20");
  EXPECT_EQ(l17.map[2], (std::vector<std::string>{"20", "00", "00", "00", "00", "00", "00", "00", "00"}));
  EXPECT_EQ(MapVO::createMap(7).exitCol, 0);
  EXPECT_EQ(MapVO::createMap(13).exitCol, 1);
  MapVO few = MapVO::fromRows({"10,20", "88"});
  EXPECT_EQ(few.row, 10);
  EXPECT_EQ(few.map[8], (std::vector<std::string>{"10", "20", "00", "00", "00", "00", "00", "00", "00"}));
  EXPECT_EQ(few.exitCol, 0);
  EXPECT_EQ(MapVO::fromRows({"10"}).exitCol, -1);
  EXPECT_TRUE(MapVO::rowTexts(0).empty());
  EXPECT_TRUE(MapVO::rowTexts(21).empty());
}

TEST(BoardRules, WhatATapDoes) {
  // Row 7: a pair of colour 1 and a colour-2 block above a colour-2 pair on row 8.
  BoardModel b = board({"00,00,00,00,99", "10,10,00,00,30", "00,20,00,00,30", "00,20,20,30,30", "00,00,00,00,88"});
  struct Case {
    CellPos at;
    Tap want;
    std::vector<CellPos> group;  // in fill order: right, left, down, up
  } cases[] = {
      {{6, 0}, Tap::None, cells({{6, 0}, {6, 1}})},                      // two above the bottom row
      {{7, 1}, Tap::Clear, cells({{7, 1}, {8, 1}, {8, 2}})},             // three reaching into row 8, tapped above
      {{8, 1}, Tap::Question, cells({{8, 1}, {8, 2}, {7, 1}})},          // the same group tapped on row 8
      {{8, 3}, Tap::Question, cells({{8, 3}, {8, 4}, {7, 4}, {6, 4}})},  // a bottom-row group of any size
      {{6, 4}, Tap::Clear, cells({{6, 4}, {7, 4}, {8, 4}, {8, 3}})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(b.tap(c.at.row, c.at.col), c.want) << c.at.row << "," << c.at.col;
    EXPECT_EQ(b.group(), c.group) << c.at.row << "," << c.at.col;
  }
  // Nothing to fill: the cat, an empty cell, the exit, outside the grid; the last group stays.
  for (CellPos p : {CellPos{5, 4}, CellPos{7, 0}, CellPos{9, 4}, CellPos{9, 0}, CellPos{-1, 2}, CellPos{3, 9}}) {
    EXPECT_EQ(b.tap(p.row, p.col), Tap::None);
    EXPECT_EQ(b.group().size(), 4u);
  }
  // One block alone on the bottom row asks a question; cleared, it goes, and the cat stays put.
  BoardModel one = board({"00,99", "00,10,00,30", "00,00,00,00,88"});
  EXPECT_EQ(one.tap(8, 3), Tap::Question);
  Move m = one.killGrids();
  EXPECT_EQ(m.cleared, cells({{8, 3}}));
  EXPECT_FALSE(one.hasBlock(8, 3));
  EXPECT_TRUE(m.falls.empty());
  EXPECT_TRUE(m.steps.empty());
  EXPECT_FALSE(m.exited);
}

TEST(BoardRules, UnsupportedClustersSettleColumnByColumn) {
  // The cat stands at (7, 5), away from the falls.
  BoardModel b = board({"00", "00", "00", "00", "30,30,30", "30,00,30", "40,40,40", "00,00,00,00,00,99",
                        "10,00,20,00,00,10", "00,00,00,00,88"});
  ASSERT_EQ(b.tap(6, 1), Tap::Clear);
  Move m = b.killGrids();
  // The lowest first (in fill order within a row); a column settles as a stack; a
  // block may stop on another colour.
  std::vector<std::pair<CellPos, CellPos>> falls;
  for (auto& f : m.falls) falls.push_back({f.from, f.to});
  EXPECT_EQ(falls, (std::vector<std::pair<CellPos, CellPos>>{
                       {{5, 2}, {7, 2}}, {{5, 0}, {7, 0}}, {{4, 0}, {6, 0}}, {{4, 1}, {8, 1}}, {{4, 2}, {6, 2}}}));
  for (CellPos p : {CellPos{6, 0}, CellPos{7, 0}, CellPos{8, 1}, CellPos{6, 2}, CellPos{7, 2}})
    EXPECT_EQ(b.cell(p.row, p.col).color, 3) << p.row << "," << p.col;
  EXPECT_EQ(b.cell(8, 2).color, 2);
  EXPECT_TRUE(m.steps.empty()) << "the cat stood on a block all along";
  EXPECT_FALSE(m.exited);
}

TEST(BoardRules, AClusterTouchingTheBottomRowStaysOverGaps) {
  BoardModel b = board(
      {"00,00,00,00,99", "30,30,30,00,10", "00,00,30,00,10,50,50,50", "00,00,30,00,10,10,10,10,10", "00,00,00,00,88"});
  ASSERT_EQ(b.tap(7, 6), Tap::Clear);
  Move m = b.killGrids();
  EXPECT_EQ(m.cleared.size(), 3u);
  EXPECT_TRUE(m.falls.empty());
  EXPECT_TRUE(b.hasBlock(6, 0));
}

TEST(BoardRules, TheCatDropsAndRunsAlongArrowsWithDropsBetween) {
  BoardModel b = board({"00", "00", "99", "10,10,10", "00", "22", "50", "50,32", "50,50,40", "00,00,00,00,88"});
  ASSERT_EQ(b.tap(3, 1), Tap::Clear);
  Move m = b.killGrids();
  using K = CatStep::Kind;
  std::vector<std::pair<K, CellPos>> steps;
  for (auto& s : m.steps) steps.push_back({s.kind, s.at});
  EXPECT_EQ(steps, (std::vector<std::pair<K, CellPos>>{{K::Drop, {4, 0}},
                                                       {K::Arrow, {5, 0}},
                                                       {K::Run, {4, 1}},
                                                       {K::Drop, {6, 1}},
                                                       {K::Arrow, {7, 1}},
                                                       {K::Run, {6, 2}},
                                                       {K::Drop, {7, 2}}}));
  EXPECT_FALSE(m.exited);
  EXPECT_EQ(b.cat(), (CellPos{7, 2}));
  EXPECT_FALSE(b.cell(5, 0).hasArrow);
  EXPECT_FALSE(b.cell(7, 1).hasArrow);
}

TEST(BoardRules, ABlockedArrowIsUsedUpAndNeverFiresLater) {
  BoardModel b = board(
      {"00", "00", "00", "00", "00", "00,00,00,99", "00,00,10,10,10", "00,30,30", "00,30,10,21", "00,00,00,00,88"});
  ASSERT_EQ(b.tap(6, 3), Tap::Clear);
  Move m = b.killGrids();
  using K = CatStep::Kind;
  ASSERT_EQ(m.steps.size(), 2u);
  EXPECT_EQ(m.steps[0].kind, K::Drop);
  EXPECT_EQ(m.steps[0].at, (CellPos{7, 3}));
  EXPECT_EQ(m.steps[1].kind, K::Arrow);
  EXPECT_FALSE(b.cell(8, 3).hasArrow);
  EXPECT_EQ(b.cat(), (CellPos{7, 3})) << "the block beside it holds the cat";
  // The blocker goes; the cat rests on a used arrow and stays.
  ASSERT_EQ(b.tap(7, 2), Tap::Clear);
  m = b.killGrids();
  EXPECT_TRUE(m.steps.empty());
  EXPECT_FALSE(m.exited);
  EXPECT_EQ(b.cat(), (CellPos{7, 3}));
}

TEST(BoardRules, LeavingThroughTheExitColumnPassesAnyOtherMisses) {
  for (int catCol : {3, 4}) {
    std::string catRow = "00,00,00,00,00";
    catRow[static_cast<std::size_t>(catCol * 3)] = '9';
    catRow[static_cast<std::size_t>(catCol * 3 + 1)] = '9';
    BoardModel b = board({catRow, "00,00,00,10,10,10", "00,00,50", "00,00,00,00,88"});
    ASSERT_EQ(b.cat(), (CellPos{6, catCol}));
    ASSERT_EQ(b.tap(7, 4), Tap::Clear);
    Move m = b.killGrids();
    ASSERT_EQ(m.steps.size(), 1u);
    EXPECT_EQ(m.steps[0].kind, CatStep::Kind::Leave);
    EXPECT_TRUE(m.exited);
    EXPECT_EQ(m.passed, catCol == 4) << catCol;
  }
}

// Every column through which the cat can leave the grid, over every reachable position.
std::set<int> exitColumns(const BoardModel& start) {
  std::set<int> out;
  std::set<std::string> seen{start.key()};
  std::vector<BoardModel> todo{start};
  while (!todo.empty()) {
    BoardModel at = todo.back();
    todo.pop_back();
    for (const CellPos& p : at.clearable()) {
      BoardModel b = at;
      b.tap(p.row, p.col);
      Move m = b.killGrids();
      if (m.exited) {
        out.insert(b.cat().col);
        continue;
      }
      if (seen.insert(b.key()).second) todo.push_back(b);
    }
  }
  return out;
}

TEST(BoardRules, Level13LeavesOnlyThroughColumnOneToPassAndNeverThroughSeven) {
  EXPECT_EQ(exitColumns(BoardModel(MapVO::createMap(13))), (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(BoardRules, Level10AFallingBlockLandsInTheCatsCell) {
  // Falling blocks pass through the cat: a block may come to share its cell, and
  // a tap there then acts on that block.
  BoardModel b(MapVO::createMap(10));
  for (CellPos p : {CellPos{3, 4}, CellPos{5, 2}, CellPos{7, 2}, CellPos{6, 8}}) {
    ASSERT_NE(b.tap(p.row, p.col), Tap::None) << p.row << "," << p.col;
    ASSERT_FALSE(b.killGrids().exited);
  }
  EXPECT_EQ(b.cat(), (CellPos{7, 7}));
  EXPECT_FALSE(b.hasBlock(7, 7));
  ASSERT_EQ(b.tap(8, 4), Tap::Question);
  EXPECT_EQ(b.group(), cells({{8, 4}, {8, 5}, {8, 6}, {7, 4}}));
  Move m = b.killGrids();
  EXPECT_FALSE(m.exited);
  bool intoCat = false;
  for (auto& f : m.falls) intoCat |= f.from == CellPos{6, 7} && f.to == CellPos{7, 7};
  EXPECT_TRUE(intoCat);
  EXPECT_EQ(b.cat(), (CellPos{7, 7}));
  EXPECT_TRUE(b.hasBlock(7, 7)) << "block and cat share the cell";
  EXPECT_NE(b.tap(7, 7), Tap::Question);
  EXPECT_FALSE(b.group().empty()) << "the tap on the cat's cell filled the block's group";
  EXPECT_EQ(b.group().front(), (CellPos{7, 7}));
}

TEST(BoardRules, TheSearchFindsAMissToo) {
  // Level 13's cat can be sent out beside the exit.
  std::optional<Solution> miss = solve(BoardModel(MapVO::createMap(13)), false, 8);
  ASSERT_TRUE(miss);
  BoardModel b(MapVO::createMap(13));
  Move m;
  for (CellPos p : miss->taps) {
    b.tap(p.row, p.col);
    m = b.killGrids();
  }
  EXPECT_TRUE(m.exited);
  EXPECT_FALSE(m.passed);
}

}  // namespace
}  // namespace nbktest
