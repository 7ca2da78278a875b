#pragma once
// A breadth-first search over the board model: the fewest clearings that take
// the cat out through the exit, and the taps that do it.
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/nubbick/BoardModel.h"

namespace games::nubbick {
inline void PrintTo(const CellPos& p, std::ostream* os) { *os << "(" << p.row << ", " << p.col << ")"; }
}  // namespace games::nubbick

namespace nbktest {

using games::nubbick::BoardModel;
using games::nubbick::CellPos;

struct Solution {
  std::vector<CellPos> taps;  // a tap on row 8 is answered right
  std::size_t states = 0;     // positions looked at
};

// want: true for a pass, false for a miss (the cat out anywhere but the exit).
inline std::optional<Solution> solve(const BoardModel& start, bool want = true, int maxDepth = 12) {
  struct Node {
    BoardModel board;
    int parent;
    CellPos tap;
  };
  std::vector<Node> nodes{{start, -1, {}}};
  std::unordered_map<std::string, bool> seen{{start.key(), true}};
  std::deque<std::pair<int, int>> queue{{0, 0}};
  while (!queue.empty()) {
    auto [i, depth] = queue.front();
    queue.pop_front();
    if (depth >= maxDepth) continue;
    std::vector<CellPos> options = nodes[static_cast<std::size_t>(i)].board.clearable();
    for (const CellPos& p : options) {
      BoardModel b = nodes[static_cast<std::size_t>(i)].board;
      if (b.tap(p.row, p.col) == BoardModel::Tap::None) continue;
      games::nubbick::Move m = b.killGrids();
      nodes.push_back({b, i, p});
      int at = static_cast<int>(nodes.size()) - 1;
      if (m.exited) {
        if (m.passed != want) continue;
        Solution s;
        for (int n = at; nodes[static_cast<std::size_t>(n)].parent >= 0; n = nodes[static_cast<std::size_t>(n)].parent)
          s.taps.insert(s.taps.begin(), nodes[static_cast<std::size_t>(n)].tap);
        s.states = seen.size();
        return s;
      }
      if (!seen.emplace(b.key(), true).second) continue;
      queue.push_back({at, depth + 1});
    }
  }
  return std::nullopt;
}

}  // namespace nbktest
