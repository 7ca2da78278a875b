/*
 * Keeps walkability in one flat array, where 0 is walkable and 1 blocked. Negative sizes become 0,
 * and writes out of range are ignored.
 */
#include "rt/path/Grid.h"

#include <algorithm>

namespace rt::path {

Grid::Grid(int rows, int cols, bool walkable)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)),
      cells_(std::size_t(rows_) * std::size_t(cols_), walkable ? 0 : 1) {}

// In the input 0 means walkable, and any other number blocked. The longest row sets the width.
Grid Grid::fromRows(const std::vector<std::vector<int>>& rows) {
  int cols = 0;
  for (const auto& r : rows) cols = std::max(cols, int(r.size()));
  Grid g(int(rows.size()), cols, false);  // cells missing from short rows stay blocked
  for (int y = 0; y < g.rows_; ++y)
    for (int x = 0; x < int(rows[y].size()); ++x) g.setWalkable({x, y}, rows[y][x] == 0);
  return g;
}

void Grid::setWalkable(Cell c, bool w) {
  if (inRange(c)) cells_[index(c)] = w ? 0 : 1;
}

}  // namespace rt::path
