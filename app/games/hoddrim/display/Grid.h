#pragma once
// One cell tile of the board; its pool variant is the cell type it shows.
#include "framework/display/ui/UIGameBase.h"

namespace games::hoddrim::display {

class Grid : public framework::display::ui::UIGameBase {
 public:
  Grid(framework::display::ui::Skin skin, int id) : UIGameBase(std::move(skin)), id(id) {}
  int id;
  void dispose() override;
};

}  // namespace games::hoddrim::display
