#pragma once
// The difficulty box over a plain cover: tap an item to choose its difficulty
// (its position from 1), then the go button writes it into the game's state
// and starts the play scene. Every opening is a new box with nothing chosen.
#include <vector>

#include "framework/display/box/BoxBase.h"
#include "framework/display/ui/UIButton.h"
#include "games/arithcover/CoverConfig.h"
#include "rt/events/MouseEvent.h"

namespace games::arithcover {

class BoxDifficult : public framework::display::box::BoxBase {
 public:
  explicit BoxDifficult(const CoverConfig& config) : BoxBase(config.difficultSkin), config(config) {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> go_btn;
  std::vector<rt::Ref<framework::display::ui::UIGameBase>> itemList;
  // 0 until an item is tapped; never preset from the game's state.
  int chosen() const { return chosen_; }

 protected:
  const CoverConfig& config;

 private:
  void onItem(rt::MouseEvent& e);
  void onGo(rt::MouseEvent&);
  int chosen_ = 0;
};

}  // namespace games::arithcover
