#pragma once
// One figure of the participant choice: not taking part (0), a person (1) or
// the computer (2); frame type + 1 shows it.
#include "framework/display/ui/UIGameBase.h"

namespace games::hoddrim::display {

class PlayerButton : public framework::display::ui::UIGameBase {
 public:
  explicit PlayerButton(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;
  int id = 0;
  int type() const { return type_; }
  void setType(int t);
  // 0 → 1 → 2 → 0.
  void next() { setType((type_ + 1) % 3); }

 private:
  int type_ = 0;
};

}  // namespace games::hoddrim::display
