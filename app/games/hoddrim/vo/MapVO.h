#pragma once
// A built board: its road of cells in path order, from the start cell to the goal.
#include <vector>

#include "games/hoddrim/vo/NodeVO.h"

namespace games::hoddrim::vo {

class MapVO : public rt::Object {
 public:
  // Builds the road of board id at once; each "6" cell draws plain or lottery anew.
  explicit MapVO(int id);

  int id;
  rt::Ref<NodeVO> startNode;
  std::vector<rt::Ref<NodeVO>> road;

  int row() const { return rows_; }
  int col() const { return cols_; }

  // The type a board character stands for (0: no cell).
  static int typeOf(char c, int boardId);

 private:
  int rows_ = 0;
  int cols_ = 0;
};

}  // namespace games::hoddrim::vo
