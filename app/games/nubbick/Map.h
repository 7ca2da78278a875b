#pragma once
// The board on screen: builds a level's blocks and cat from its record, hears
// taps on them, and plays each move of the board model with tweens and runs,
// reporting to the play scene on the game's bus.
#include <vector>

#include "framework/data/Bounds.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/nubbick/BoardModel.h"
#include "games/nubbick/Dudu.h"
#include "games/nubbick/Grid.h"
#include "games/nubbick/MapVO.h"
#include "rt/events/MouseEvent.h"

namespace games::nubbick {

class Map : public framework::display::ui::UIGameBase {
 public:
  Map(MapVO mapVO, framework::data::Bounds bounds);
  void build() override;

  rt::Ref<Dudu> dudu;
  const MapVO& mapVO() const { return mapVO_; }
  const BoardModel& model() const { return model_; }
  const framework::data::Bounds& bounds() const { return bounds_; }
  double cellWidth() const { return cellW_; }
  double cellHeight() const { return cellH_; }
  // The block in a cell (row 9 holds the exit markers), or null.
  Grid* grid(int row, int col) const;
  // True from a clearing until its move has played out.
  bool moving() const { return moving_; }

  // p.x is the row and p.y the column; the cell's centre on the stage.
  rt::Point index2position(const rt::Point& p) const;
  // The cell under a stage point, as (row, column), each cut toward zero.
  rt::Point position2index(const rt::Point& p) const;

  // Clears the group of the last tap and plays the move that follows.
  void killGrids();
  // The same level again from its start.
  void reset();
  void destory() override;

 private:
  void initMap();
  void clearBoard();
  void onTap(rt::MouseEvent&);
  void playFrom(std::size_t step);
  void finish();

  MapVO mapVO_;
  framework::data::Bounds bounds_;
  double cellW_ = 0, cellH_ = 0;
  BoardModel model_;
  std::vector<rt::Ref<Grid>> gridList_;  // row * 9 + column
  Move move_;
  bool moving_ = false;
  unsigned chain_ = 0;  // a reset or teardown makes earlier steps stale
};

}  // namespace games::nubbick
