#pragma once
// The walk grid over the map's walk area "range": sampled once, one pixel at
// each cell's centre (pure white: blocked, any other colour: walkable).
#include <vector>

#include "rt/core/Geom.h"
#include "shell/com/display/ui/UIBase.h"
#include "shell/com/vo/MapVO.h"

namespace shell::com::display::map {

class MapRange : public ui::UIBase {
 public:
  SHELL_CLASS(MapRange)
  MapRange(rt::Ref<rt::DisplayObject> skin, int row, int col);

  // One row per grid row, one integer per column: 1 blocked, 0 walkable.
  std::vector<std::vector<int>> map;
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  double cellWidth() const { return cellW_; }
  double cellHeight() const { return cellH_; }

  // The cell under a map point; the centre of a cell as a map point.
  vo::MapVO position2Index(rt::Point p) const;
  rt::Point index2Point(const vo::MapVO& cell) const;

 private:
  void sample();
  int rows_, cols_;
  double cellW_ = 0, cellH_ = 0;
};

}  // namespace shell::com::display::map
