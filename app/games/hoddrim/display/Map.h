#pragma once
// The board view: the board picture with the tiles of the chosen board's road
// laid on its grid and the pieces standing on it.
#include "framework/data/Bounds.h"
#include "framework/display/ui/UIGameBase.h"
#include "rt/display/DisplayObjectContainer.h"

namespace games::hoddrim::display {

class Map : public framework::display::ui::UIGameBase {
 public:
  Map(framework::display::ui::Skin skin, int id) : UIGameBase(std::move(skin)), id(id) {}
  void build() override;

  int id;
  rt::DisplayObjectContainer* containerPlayer = nullptr;
  rt::DisplayObjectContainer* containerGrid = nullptr;

  // The tiles of GameVO's road, then every participant's piece on the start.
  void init();
  // Lower pieces over higher ones; then the piece of playerList[step] on top.
  void sortPlayer(int step = -1);
  // Tiles, pieces and the board view back to their pools.
  void dispose() override;

  double dx() const { return dx_; }
  double dy() const { return dy_; }
  const framework::data::Bounds& range() const { return range_; }

 private:
  framework::data::Bounds range_;
  double dx_ = 0;
  double dy_ = 0;
};

}  // namespace games::hoddrim::display
