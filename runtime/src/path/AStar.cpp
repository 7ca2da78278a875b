/*
 * Finds a shortest path on a grid with eight directions by A*, where a straight step costs 1 and a
 * diagonal one the square root of 2. The result runs from start to goal, both included, and is
 * empty when there is no way.
 */
#include "rt/path/AStar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <queue>

namespace rt::path {
namespace {

constexpr double kDiag = 1.4142135623730951;

// Cost on an open grid: for dx 5 and dy 2, two diagonal and three straight steps, about 5.83. It
// never exceeds the true cost, so a closed cell is final.
double octile(Cell a, Cell b) {
  int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  return (kDiag - 1.0) * std::min(dx, dy) + std::max(dx, dy);
}

struct Open {
  double f, h;
  std::uint64_t order;
  int index;
  bool operator>(const Open& o) const {
    // Lowest f first, then the cell nearer the goal, then the older entry, which makes equal paths
    // come out the same on each run.
    if (f != o.f) return f > o.f;
    if (h != o.h) return h > o.h;
    return order > o.order;
  }
};

}  // namespace

std::vector<Cell> AStar::findPath(const Grid& grid, Cell start, Cell goal) {
  // The goal must be walkable, but the start need not be.
  if (!grid.inRange(start) || !grid.inRange(goal) || !grid.walkable(goal)) return {};
  if (start == goal) return {start};

  const int cols = grid.cols();
  const std::size_t n = std::size_t(grid.rows()) * std::size_t(cols);
  auto idx = [cols](Cell c) { return c.y * cols + c.x; };
  std::vector<double> g(n, std::numeric_limits<double>::infinity());
  std::vector<int> from(n, -1);
  std::vector<char> closed(n, 0);
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  std::uint64_t order = 0;

  g[idx(start)] = 0;
  open.push({octile(start, goal), octile(start, goal), order++, idx(start)});
  while (!open.empty()) {
    Open cur = open.top();
    open.pop();
    // A cell is pushed again when a cheaper way is found; its outdated entries are skipped here.
    if (closed[cur.index]) continue;
    closed[cur.index] = 1;
    Cell c{cur.index % cols, cur.index / cols};
    if (c == goal) {
      std::vector<Cell> path;
      for (int i = cur.index; i != -1; i = from[i]) path.push_back({i % cols, i / cols});
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        Cell nb{c.x + dx, c.y + dy};
        if (!grid.walkable(nb)) continue;
        bool diagonal = dx != 0 && dy != 0;
        // A diagonal step is refused only when both cells beside it are blocked.
        if (diagonal && !grid.walkable({c.x + dx, c.y}) && !grid.walkable({c.x, c.y + dy})) continue;
        int ni = idx(nb);
        if (closed[ni]) continue;
        double ng = g[cur.index] + (diagonal ? kDiag : 1.0);
        if (ng < g[ni] - 1e-9) {
          g[ni] = ng;
          from[ni] = cur.index;
          double h = octile(nb, goal);
          open.push({ng + h, h, order++, ni});
        }
      }
    }
  }
  return {};
}

}  // namespace rt::path
