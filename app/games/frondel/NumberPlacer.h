#pragma once
// Where a picture's hidden numbers go: whole picture units at least MARGIN
// from the edges and SPACING from each other, drawn at random. The draws are
// bounded: after ATTEMPTS misses for one number it takes the free point of a
// GRID-unit lattice nearest to its last draw (or, in a picture too small for
// the spacing, the lattice point farthest from the others), so it always ends.
#include <cstddef>
#include <functional>
#include <vector>

#include "rt/core/Geom.h"

namespace games::frondel {

class NumberPlacer {
 public:
  static constexpr int MARGIN = 50;
  static constexpr double SPACING = 100;
  static constexpr int ATTEMPTS = 200;
  static constexpr int GRID = 10;

  // A whole number from min to max, both included.
  using Draw = std::function<int(int min, int max)>;

  // count points in a w × h picture, in placing order.
  static std::vector<rt::Point> place(double w, double h, std::size_t count, const Draw& draw);
  // Whether p keeps the spacing to every point placed.
  static bool isFree(const std::vector<rt::Point>& placed, rt::Point p);
};

}  // namespace games::frondel
