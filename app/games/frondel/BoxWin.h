#pragma once
// The result of a won play on "frd.box_win": the score at twice the size, and
// the share overlay asked for while the box is open.
#include "framework/display/ui/UIScore.h"
#include "games/frondel/BoxResult.h"

namespace games::frondel {

class BoxWin : public BoxResult {
 public:
  BoxWin() : BoxResult("frd.box_win") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIScore> uiScore;
};

}  // namespace games::frondel
