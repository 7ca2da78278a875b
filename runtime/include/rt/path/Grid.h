#pragma once
// A rows x cols grid of walkable and blocked cells. Cells are (x = column, y = row).
#include <cstdint>
#include <vector>

namespace rt::path {

struct Cell {
  int x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};

class Grid {
 public:
  Grid() = default;
  Grid(int rows, int cols, bool walkable = true);
  // From rows of 0 (walkable) and 1 (blocked), as the app's maps store them.
  static Grid fromRows(const std::vector<std::vector<int>>& rows);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool inRange(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < cols_ && c.y < rows_; }
  // Out-of-range cells count as blocked.
  bool walkable(Cell c) const { return inRange(c) && cells_[index(c)] == 0; }
  void setWalkable(Cell c, bool w);

 private:
  std::size_t index(Cell c) const { return std::size_t(c.y) * std::size_t(cols_) + std::size_t(c.x); }
  int rows_ = 0, cols_ = 0;
  std::vector<std::uint8_t> cells_;  // 1 = blocked
};

}  // namespace rt::path
