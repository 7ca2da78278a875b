/*
 * Turns the row strings of a board into a road, the list of cells in the order pieces travel.
 * Characters are first translated to types, then a walk from the start cell collects the cells
 * that exist.
 */
#include "games/hoddrim/vo/MapVO.h"

#include <set>
#include <string>
#include <utility>

#include "framework/utils/MyMaths.h"
#include "games/hoddrim/vo/Boards.h"

namespace games::hoddrim::vo {

// On board 2 a '1' becomes 102. An unlisted character counts as no cell, just like '0'.
int MapVO::typeOf(char c, int boardId) {
  switch (c) {
    case '1': return NodeVO::PLAIN_BASE + boardId;
    case '2': return NodeVO::TYPE_GO;
    case '3': return NodeVO::TYPE_BACK;
    case '4': return NodeVO::TYPE_STOP;
    case '5': return NodeVO::TYPE_LOTTERY;
    case '6': return framework::utils::MyMaths::probability(50) ? NodeVO::TYPE_LOTTERY : NodeVO::PLAIN_BASE + boardId;
    default: return 0;
  }
}

MapVO::MapVO(int id) : id(id) {
  const Board* b = Boards::get(id);
  // An unknown id leaves the road empty and startNode null.
  if (!b) return;
  rows_ = static_cast<int>(b->rows.size());
  // The first row sets the width for the whole board; a shorter row would be read past its end in
  // the walk.
  cols_ = rows_ ? static_cast<int>(b->rows[0].size()) : 0;
  std::vector<std::vector<int>> types(static_cast<std::size_t>(rows_));
  // Types are fixed before the walk, which may look at a cell more than once, so each '6' is drawn
  // a single time per board.
  for (int r = 0; r < rows_; ++r)
    for (char c : b->rows[static_cast<std::size_t>(r)]) types[static_cast<std::size_t>(r)].push_back(typeOf(c, id));
  startNode = rt::make<NodeVO>(b->startRow, b->startCol);

  // Depth first from the start: right, left, down, up. A stack that pushes the
  // four neighbours in reverse order visits them in that order.
  std::set<std::pair<int, int>> visited;
  std::vector<std::pair<int, int>> stack{{b->startRow, b->startCol}};
  while (!stack.empty()) {
    auto [r, c] = stack.back();
    stack.pop_back();
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) continue;
    int t = types[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    // A cell can be pushed by several neighbours; only its first visit counts. The road follows
    // neighbouring cells only if the board doesn't fork, since after a dead end the walk goes on
    // from an earlier cell.
    if (t == 0 || !visited.insert({r, c}).second) continue;
    road.push_back(rt::make<NodeVO>(r, c, t));
    stack.push_back({r - 1, c});
    stack.push_back({r + 1, c});
    stack.push_back({r, c - 1});
    stack.push_back({r, c + 1});
  }
}

}  // namespace games::hoddrim::vo
