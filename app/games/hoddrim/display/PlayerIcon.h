#pragma once
// A figure badge on a clip of a screen's skin: frame 1 no figure, frames 2 to
// 8 figures 1 to 7; its child st_mc marks a person (2) or the computer (3).
#include "framework/display/ui/UIGameBase.h"

namespace games::hoddrim::display {

class PlayerIcon : public framework::display::ui::UIGameBase {
 public:
  explicit PlayerIcon(framework::display::ui::Skin skin = framework::display::ui::Skin())
      : UIGameBase(std::move(skin)) {}
  void build() override;
  void show(int playerID = 0, int playerType = 0);
  int playerID() const { return id_; }
  int playerType() const { return type_; }

 private:
  int id_ = 0;
  int type_ = 0;
};

}  // namespace games::hoddrim::display
