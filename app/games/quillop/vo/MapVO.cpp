/*
 * Adds one for each non-empty cell, row by row, so rows may differ in length.
 */
#include "games/quillop/vo/MapVO.h"

namespace games::quillop::vo {

int MapVO::count() const {
  int n = 0;
  for (const auto& row : map)
    for (const auto& cell : row) n += !cell.empty();
  return n;
}

}  // namespace games::quillop::vo
