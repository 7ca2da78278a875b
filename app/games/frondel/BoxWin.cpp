/*
 * Fills the winning box with the final score and offers that same score for sharing, withdrawing
 * the offer when the box is torn down.
 */
#include "games/frondel/BoxWin.h"

#include "framework/vo/AppVO.h"
#include "games/frondel/GameSingleton.h"

namespace games::frondel {

void BoxWin::build() {
  BoxResult::build();
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->setPro(0, 0, 2);
  // The play scene left its total in the singleton.
  uiScore->setScore(GameSingleton::I()->gameScore);
  framework::vo::AppVO::showShareButton(GameSingleton::I()->gameScore);
}

void BoxWin::destory() {
  if (destored) return;
  uiScore->destory();
  framework::vo::AppVO::hideShareButton();
  BoxResult::destory();
}

}  // namespace games::frondel
