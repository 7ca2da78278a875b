/*
 * Divides the skin's size into rows and columns, draws the skin once into a bitmap to fill map,
 * and converts between map points and cells with the same cell size. Later changes to the skin do
 * not reach map.
 */
#include "shell/com/display/map/MapRange.h"

#include <cmath>

#include "rt/display/BitmapData.h"

namespace shell::com::display::map {

MapRange::MapRange(rt::Ref<rt::DisplayObject> skin, int row, int col)
    : UIBase(std::move(skin)), rows_(row), cols_(col) {
  setAlpha(0);  // invisible, still takes taps
  sample();
}

void MapRange::sample() {
  double w = width(), h = height();
  cellW_ = cols_ > 0 ? w / cols_ : 0;
  cellH_ = rows_ > 0 ? h / rows_ : 0;
  // Every cell starts blocked and stays so if the area is smaller than one pixel.
  map.assign(static_cast<std::size_t>(std::max(rows_, 0)), std::vector<int>(std::max(cols_, 0), 1));
  int pw = static_cast<int>(w), ph = static_cast<int>(h);
  if (pw <= 0 || ph <= 0) return;
  // Filled with white first, so spots the skin leaves unpainted count as blocked.
  auto pic = rt::make<rt::BitmapData>(pw, ph, false, 0xFFFFFFFF);
  pic->draw(*this);
  for (int i = 0; i < rows_; ++i)
    for (int j = 0; j < cols_; ++j) {
      int px = static_cast<int>((j + 0.5) * cellW_), py = static_cast<int>((i + 0.5) * cellH_);
      bool inside = px < pw && py < ph;
      map[i][j] = (!inside || pic->getPixel(px, py) == 0xFFFFFF) ? 1 : 0;
    }
  pic->dispose();
}

// With x() 100 and cells 20 wide, p.x 150 gives 2.5, cut to column 2, whose centre index2Point()
// puts back at 150. The result is not clamped to the grid.
vo::MapVO MapRange::position2Index(rt::Point p) const {
  if (cellW_ <= 0 || cellH_ <= 0) return vo::MapVO(0, 0);
  return vo::MapVO(static_cast<int>((p.y - y()) / cellH_), static_cast<int>((p.x - x()) / cellW_));
}

rt::Point MapRange::index2Point(const vo::MapVO& c) const {
  return {x() + (c.col + 0.5) * cellW_, y() + (c.row + 0.5) * cellH_};
}

}  // namespace shell::com::display::map
