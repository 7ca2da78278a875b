/*
 * Supplies the second island map with its grid size and cells for each screen type, and ties its
 * buildings to games. The constructor gives the grid size to the base and then places buildings
 * and door from the same table. A chosen building sets the current game id in the shared GameVO,
 * and startIndex() reads that id back to decide where the figure stands.
 */
#include "shell/com/display/map/UIMap2.h"

#include "shell/com/manager/LoadGameManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/vo/AppVO.h"

namespace shell::com::display::map {

using mobileTool::vo::AppVO;

// Each table holds the row count, the column count, the building cells in id order and the door
// cell. Cells are row first and count from 0: on the ipad table building 1 is buildings[0], row
// 22, column 30. Cells belong to their own grid and mean another place on the others, so a changed
// row or column count needs its cells set anew.
const UIMap2::Layout& UIMap2::layout(unsigned iosType) {
  static const Layout ipad{30,
                           51,
                           {{22, 30},
                            {3, 6},
                            {2, 18},
                            {1, 30},
                            {27, 20},
                            {2, 41},
                            {21, 28},
                            {13, 4},
                            {23, 5},
                            {11, 41},
                            {10, 8},
                            {9, 26},
                            {19, 42}},
                           {25, 45}};
  static const Layout ip4{17,
                          32,
                          {{16, 17},
                           {2, 3},
                           {1, 11},
                           {1, 19},
                           {15, 13},
                           {1, 26},
                           {13, 18},
                           {8, 2},
                           {13, 6},
                           {7, 26},
                           {6, 4},
                           {6, 16},
                           {12, 27}},
                          {15, 28}};
  static const Layout ip5{17,
                          38,
                          {{16, 21},
                           {2, 5},
                           {1, 14},
                           {1, 22},
                           {16, 15},
                           {0, 30},
                           {13, 20},
                           {8, 2},
                           {14, 7},
                           {7, 30},
                           {7, 5},
                           {6, 19},
                           {13, 32}},
                          {15, 31}};
  if (iosType == AppVO::IOS_TYPE_IPHONE4) return ip4;
  if (iosType == AppVO::IOS_TYPE_IPHONE5) return ip5;
  // Any other type gets the ipad table, so a layout is returned for every value.
  return ipad;
}

UIMap2::UIMap2(rt::Ref<rt::DisplayObject> skin)
    : UIMapBase(std::move(skin), 2, layout(AppVO::IOS_TYPE).rows, layout(AppVO::IOS_TYPE).cols) {
  initBuildings();
}

void UIMap2::initBuildings() {
  // IOS_TYPE must still be what it was when the base got its rows and columns, or the cells would
  // be read against a different grid.
  const Layout& l = layout(AppVO::IOS_TYPE);
  rt::DisplayObjectContainer* top = skinRoot();
  for (int id = 1; id <= 13; ++id) {
    const Cell& c = l.buildings[id - 1];
    // Buildings for which inMapSkin() is true are looked up with the skin root as first container,
    // the others with containerObject; the second container is the skin root for all.
    setBuilding(id, inMapSkin(id) ? top : containerObject, top, c.row, c.col);
  }
  setDoor(containerObject, top, l.door.row, l.door.col);
}

void UIMap2::checkBuilding(int id) {
  vo::GameVO& g = vo::GameVO::I();
  // This id outlasts the call: startIndex() uses it to put the figure at the building last chosen.
  g.curGameID = id;
  manager::LoadGameManager::I().loadGame(g.playVO());
}

// Id 0 means no game was chosen. That case, and an id without a building, falls through to the
// door's cell, and without a door to the base's start cell.
vo::MapVO UIMap2::startIndex() const {
  int id = vo::GameVO::I().curGameID;
  if (id != 0)
    if (Building* b = building(id)) return b->mapVO;
  return door ? door->mapVO : UIMapBase::startIndex();
}

}  // namespace shell::com::display::map
