#pragma once
// One cell of a board's road, its type and where the board view drew it.
#include "rt/core/Geom.h"
#include "rt/core/Object.h"

namespace games::hoddrim::display {
class Grid;
}

namespace games::hoddrim::vo {

class NodeVO : public rt::Object {
 public:
  static constexpr int TYPE_NORMAL = 1;
  static constexpr int TYPE_GO = 2;
  static constexpr int TYPE_BACK = 3;
  static constexpr int TYPE_STOP = 4;
  static constexpr int TYPE_LOTTERY = 5;
  static constexpr int TYPE_QUESTION = 6;
  // Drawn by the lottery wheel; never a cell's own type.
  static constexpr int TYPE_GO2 = 11;
  static constexpr int TYPE_BACK3 = 12;
  static constexpr int TYPE_GO3 = 13;
  static constexpr int TYPE_GO4 = 14;
  static constexpr int TYPE_GO5 = 15;
  static constexpr int TYPE_STOP3 = 16;
  static constexpr int TYPE_GO3_2 = 17;
  static constexpr int TYPE_BACK6 = 18;
  static constexpr int TYPE_GO3_3 = 19;
  static constexpr int TYPE_STOP1 = 20;
  static constexpr int TYPE_GO6 = 21;
  static constexpr int TYPE_BACK5 = 22;
  static constexpr int TYPE_STOP2 = 23;
  static constexpr int TYPE_BACK4 = 24;
  // Built boards carry 100 + board id on plain cells.
  static constexpr int PLAIN_BASE = 100;
  static bool isPlain(int type) { return type > PLAIN_BASE; }

  NodeVO(int row, int col, int type = TYPE_NORMAL, rt::Point position = {});
  ~NodeVO() override;

  int row;
  int col;
  int type;
  rt::Point position;
  // The tile that shows the cell while a board view holds it.
  rt::Ref<display::Grid> grid;
};

}  // namespace games::hoddrim::vo
