#pragma once
// A* on a Grid with 8-neighbour moves: orthogonal steps cost 1, diagonal
// steps sqrt(2), octile-distance heuristic. A diagonal step is refused only
// when both orthogonal cells it passes between are blocked (no squeezing
// through a closed corner). The start cell may be blocked: a walker can stand
// in one mid-walk; every other cell of the path is walkable.
// Ties: lowest f, then lowest h, then the earlier-found cell, so runs repeat.
#include <vector>

#include "rt/path/Grid.h"

namespace rt::path {

class AStar {
 public:
  // The path from start to goal including both; just {start} when they are
  // equal; empty when either is out of range, the goal is blocked, or it
  // cannot be reached.
  static std::vector<Cell> findPath(const Grid& grid, Cell start, Cell goal);
};

}  // namespace rt::path
