#pragma once
// One board of the board choice: frame 2 when selected, frame 1 otherwise.
#include "framework/display/ui/UIGameBase.h"

namespace games::hoddrim::display {

class MapButton : public framework::display::ui::UIGameBase {
 public:
  explicit MapButton(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;
  int id = 0;
  bool selected() const { return selected_; }
  void setSelected(bool v);

 private:
  bool selected_ = false;
};

}  // namespace games::hoddrim::display
