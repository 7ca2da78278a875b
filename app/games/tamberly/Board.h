#pragma once
// The arithmetic of the two boards and the bottom row.
#include <cmath>
#include <cstddef>

#include "framework/data/Bounds.h"

namespace games::tamberly {

struct Board {
  // Board 1 takes the first n / 2 words (whole part), board 2 the rest.
  static std::size_t first(std::size_t n, int step) { return step == 1 ? 0 : n / 2; }
  static std::size_t count(std::size_t n, int step) { return step == 1 ? n / 2 : n - n / 2; }
  // Spacing of m cards down a column of the given height.
  static double spacing(double height, std::size_t m) { return std::floor(height / static_cast<double>(m + 1)); }
  // x of the k-th pair card (from 0) of a play of n words in the bottom row.
  static double slotX(const framework::data::Bounds& row, std::size_t k, std::size_t n) {
    return row.bLeft + static_cast<double>(k + 1) * row.width() / static_cast<double>(n + 1);
  }
};

}  // namespace games::tamberly
