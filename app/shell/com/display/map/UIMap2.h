#pragma once
// The island map the app shows: map number 2, with the grid size and the
// building table of each screen class.
#include "shell/com/display/map/UIMapBase.h"

namespace shell::com::display::map {

class UIMap2 : public UIMapBase {
 public:
  SHELL_CLASS(UIMap2)
  explicit UIMap2(rt::Ref<rt::DisplayObject> skin = nullptr);

  struct Cell {
    int row, col;
  };
  struct Layout {
    int rows, cols;
    Cell buildings[13];
    Cell door;
  };
  // The layout of screen class 1, 2 or 3.
  static const Layout& layout(unsigned iosType);
  // Buildings whose skin lies in the map skin itself, not in the object layer.
  static bool inMapSkin(int id) { return id == 2 || id == 3 || id == 4 || id == 6; }

 protected:
  void initBuildings() override;
  void checkBuilding(int id) override;
  vo::MapVO startIndex() const override;
};

}  // namespace shell::com::display::map
