#pragma once
// The rules of the block-grid board, apart from its view: the cells, the cat,
// the same-colour groups, and one move (a clearing, the falls it causes and the
// cat's drops and runs along arrows) worked out at once as a list of steps that
// the view plays in turn. Nothing changes the board while a move plays.
#include <string>
#include <vector>

#include "games/nubbick/MapVO.h"

namespace games::nubbick {

struct CellPos {
  int row = 0;
  int col = 0;
  bool operator==(const CellPos& o) const { return row == o.row && col == o.col; }
};

struct Cell {
  int color = 0;      // 0 empty, 1 to 6 a block, 8 an exit marker
  int direction = 0;  // 0 none, 1 left, 2 right (8 on exit markers)
  bool hasArrow = false;
  bool block() const { return color != 0; }
};

struct Fall {
  CellPos from, to;
};

struct CatStep {
  enum class Kind {
    Drop,   // the cat drops to `at`
    Arrow,  // the arrow of the block at `at` is used up
    Run,    // the cat runs sideways to `at`
    Leave,  // the cat drops out of the grid below `at`
  };
  Kind kind;
  CellPos at;
};

struct Move {
  std::vector<CellPos> cleared;
  std::vector<Fall> falls;
  std::vector<CatStep> steps;
  // Ends with the cat at rest on a block, or out of the grid (through the exit or not).
  bool exited = false;
  bool passed = false;
};

class BoardModel {
 public:
  static constexpr int ROWS = 10;
  static constexpr int COLS = 9;
  static constexpr int BOTTOM = 8;  // the bottom playing row; row 9 holds the exit

  enum class Tap {
    None,      // nothing happens
    Question,  // a bottom-row group: cleared after a right answer
    Clear,     // three or more above the bottom row: cleared at once
  };

  BoardModel() = default;
  explicit BoardModel(const MapVO& vo);

  const Cell& cell(int row, int col) const;
  bool hasBlock(int row, int col) const;
  CellPos cat() const { return cat_; }
  int exitCol() const { return exitCol_; }

  // A tap on a cell: fills the group from it when it holds a block in rows 0 to 8.
  Tap tap(int row, int col);
  // The group of the last tap that found a block, in fill order.
  const std::vector<CellPos>& group() const { return group_; }
  void clearGroup() { group_.clear(); }
  // Clears the group and works out the whole move that follows.
  Move killGrids();

  // Every same-colour group that a child can clear (touching the bottom row, or of
  // three or more), each by the cell to tap: one above the bottom row when the group
  // can be cleared without a question.
  std::vector<CellPos> clearable() const;
  // The board and the cat as a text, equal for equal positions.
  std::string key() const;

 private:
  void find(int row, int col, int color, std::vector<CellPos>& out, std::vector<bool>& seen) const;
  void checkMap(Move& m);
  void checkDudu(Move& m);
  Cell& at(int row, int col) { return cells_[static_cast<std::size_t>(row * COLS + col)]; }

  std::vector<Cell> cells_ = std::vector<Cell>(ROWS * COLS);
  CellPos cat_{-1, -1};
  int exitCol_ = -1;
  std::vector<CellPos> group_;
};

}  // namespace games::nubbick
