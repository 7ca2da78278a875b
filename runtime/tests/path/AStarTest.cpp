/*
 * Checks AStar::findPath on small maps drawn as text, which gridOf turns into grids. The table
 * gives the expected number of cells and the length for each map, and one parameterised test also
 * walks the returned path step by step, so any of several equally short paths is accepted. Two
 * further tests cover repeatability and a large open grid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rt/path/AStar.h"

using rt::path::AStar;
using rt::path::Cell;
using rt::path::Grid;

namespace {

// '.' walkable, '#' blocked; rows top to bottom.
Grid gridOf(const std::vector<std::string>& rows) {
  std::vector<std::vector<int>> cells;
  for (const auto& r : rows) {
    cells.emplace_back();
    for (char c : r) cells.back().push_back(c == '#' ? 1 : 0);
  }
  return Grid::fromRows(cells);
}

// Steps that change both coordinates count as the square root of 2, others as 1; an empty path or
// a single cell has length 0.
double lengthOf(const std::vector<Cell>& p) {
  double len = 0;
  for (std::size_t i = 1; i < p.size(); ++i)
    len += (p[i].x != p[i - 1].x && p[i].y != p[i - 1].y) ? std::sqrt(2.0) : 1.0;
  return len;
}

struct Case {
  const char* name;
  std::vector<std::string> map;
  Cell start, goal;
  std::size_t cells;  // 0: no path
  double length;
};

class AStarCases : public ::testing::TestWithParam<Case> {};

TEST_P(AStarCases, FindsShortestValidPath) {
  const Case& c = GetParam();
  Grid g = gridOf(c.map);
  auto path = AStar::findPath(g, c.start, c.goal);
  // Counts the start cell too, so four steps make five cells. ASSERT stops here on a mismatch,
  // before front() could be called on an unexpectedly empty path.
  ASSERT_EQ(path.size(), c.cells);
  if (path.empty()) return;
  EXPECT_EQ(path.front(), c.start);
  EXPECT_EQ(path.back(), c.goal);
  EXPECT_NEAR(lengthOf(path), c.length, 1e-9);
  for (std::size_t i = 1; i < path.size(); ++i) {
    Cell a = path[i - 1], b = path[i];
    EXPECT_LE(std::abs(a.x - b.x), 1);
    EXPECT_LE(std::abs(a.y - b.y), 1);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(g.walkable(b)) << "step onto blocked cell " << b.x << "," << b.y;
    if (a.x != b.x && a.y != b.y) {  // never squeezes between two blocked corners
      // A diagonal step passes two side cells, and at least one of them must be open.
      EXPECT_TRUE(g.walkable({b.x, a.y}) || g.walkable({a.x, b.y}));
    }
  }
}

const double r2 = std::sqrt(2.0);

// In knight_move_is_octile, 3 columns and 1 row take one diagonal and two straight steps: 4 cells,
// length 2 + r2. A blocked start can still be left, but a blocked goal gives no path, even when it
// is the start itself.
INSTANTIATE_TEST_SUITE_P(
    Table, AStarCases,
    ::testing::Values(Case{"straight", {".....", ".....", "....."}, {0, 1}, {4, 1}, 5, 4},
                      Case{"diagonal", {"....", "....", "....", "...."}, {0, 0}, {3, 3}, 4, 3 * r2},
                      Case{"knight_move_is_octile", {"....", "....", "...."}, {0, 0}, {3, 1}, 4, 2 + r2},
                      // (0,1) and (1,0) are blocked: the direct diagonal is closed.
                      Case{"closed_corner", {".#..", "#...", "...."}, {0, 0}, {1, 1}, 0, 0},
                      // One blocked neighbour leaves the diagonal open.
                      Case{"half_open_corner", {".#", ".."}, {0, 0}, {1, 1}, 2, r2},
                      Case{"around_wall", {"..#..", "..#..", "....."}, {0, 0}, {4, 0}, 5, 4 * r2},
                      Case{"unreachable", {"..#..", "..#..", "..#.."}, {0, 0}, {4, 2}, 0, 0},
                      Case{"goal_blocked", {"...", ".#.", "..."}, {0, 0}, {1, 1}, 0, 0},
                      Case{"start_equals_goal", {"...", "...", "..."}, {1, 1}, {1, 1}, 1, 0},
                      Case{"blocked_start", {"#..", "...", "..."}, {0, 0}, {2, 0}, 3, 2},
                      Case{"start_equals_blocked_goal", {"#.."}, {0, 0}, {0, 0}, 0, 0},
                      Case{"start_out_of_range", {"...", "..."}, {-1, 0}, {2, 1}, 0, 0},
                      Case{"goal_out_of_range", {"...", "..."}, {0, 0}, {3, 0}, 0, 0},
                      Case{"goal_below_grid", {"...", "..."}, {0, 0}, {0, 2}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AStar, SameAnswerEveryRun) {
  Grid g = gridOf({"........", "..####..", "..#..#..", "........"});
  // Several shortest routes exist here, for instance with (1,2) or (1,3) as the first step, so
  // equality also pins how ties are broken.
  auto first = AStar::findPath(g, {0, 2}, {7, 2});
  ASSERT_FALSE(first.empty());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(AStar::findPath(g, {0, 2}, {7, 2}), first);
}

TEST(AStar, LargeOpenGridGoesStraightAlongTheDiagonal) {
  // The constructor takes rows before columns, while cells are written x first. Of the 299 steps,
  // 199 are diagonal and 100 straight.
  Grid g(200, 300);
  auto p = AStar::findPath(g, {0, 0}, {299, 199});
  ASSERT_EQ(p.size(), 300u);
  EXPECT_NEAR(lengthOf(p), 199 * r2 + 100, 1e-6);
}

}  // namespace
