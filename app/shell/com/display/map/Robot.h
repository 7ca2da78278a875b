#pragma once
// The walking figure: follows a path of cells at 15 px per frame, turns to
// one of eight facings, keeps its layer in depth order and announces
// "机器人到达目的地" with its cell when it stops.
#include <vector>

#include "shell/com/display/map/MapRange.h"
#include "shell/com/display/ui/UIBase.h"
#include "shell/com/vo/MapVO.h"

namespace shell::com::display::map {

class Robot : public ui::UIBase {
 public:
  SHELL_CLASS(Robot)
  static constexpr const char* DIR_DOWN = "down";
  static constexpr const char* DIR_UP = "up";
  static constexpr const char* DIR_LEFT = "left";
  static constexpr const char* DIR_RIGHT = "right";
  static constexpr const char* DIR_LEFT_UP = "left_up";
  static constexpr const char* DIR_RIGHT_UP = "right_up";
  static constexpr const char* DIR_LEFT_DOWN = "left_down";
  static constexpr const char* DIR_RIGHT_DOWN = "right_down";

  Robot();
  double speed = 15;

  // Places the figure, already in its layer, on a cell: facing down, standing.
  void init(rt::DisplayObjectContainer* container, MapRange* range, const vo::MapVO& cell);
  // Walks a path whose first cell is the figure's own; replaces any walk under way.
  void run(const std::vector<vo::MapVO>& path);
  // Stops the walk under way on the cell it was walking to.
  void stopRun();
  vo::MapVO curIndex() const;
  bool walking() const { return !pathList.empty(); }
  void dispose() override;
  void destory() override;

  std::vector<vo::MapVO> pathList;
  int curStep = 0;
  rt::Point targetPoint;
  double vx = 0, vy = 0;

  // The facing the change from (dRow, dCol) gives; "" keeps the facing.
  static const char* facingFor(int dRow, int dCol);
  const std::string& facing() const { return facing_; }
  rt::MovieClip* walkCycle() const;
  // Sorts the layer's children taken at init by vertical position.
  void sortLayer();

 protected:
  void update() override;

 private:
  void turnTowards(int k);
  void setFacing(const char* label);
  void stand();
  void placeOn(const vo::MapVO& cell);
  void arrive(const vo::MapVO& cell);
  rt::Weak<MapRange> range_;
  rt::Weak<rt::DisplayObjectContainer> layer_;
  std::vector<rt::Weak<rt::DisplayObject>> children_;
  std::string facing_;
};

}  // namespace shell::com::display::map
