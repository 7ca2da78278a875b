/*
 * Shows the run's score in the closing box and keeps the share button up for as long as the box
 * lives. The way out is the cover button, whose click sends HIDE_BOX first and then switches to
 * the cover scene.
 */
#include "games/nubbick/BoxEnd.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "games/nubbick/GameSingleton.h"
#include "games/nubbick/SceneCover.h"

namespace games::nubbick {

using framework::manager::GameController;
using framework::manager::GameManager;

void BoxEnd::build() {
  BoxBase::build();
  int score = GameSingleton::I()->gameScore;
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->spacing = 23;
  uiScore->setPro(0, 0, 1.3, 1.3);
  uiScore->setScore(score);
  cover_btn = framework::utils::create<framework::display::ui::UIButton>(
      framework::display::ui::Skin(child<rt::DisplayObject>("cover_btn")));
  addListener(cover_btn, rt::MouseEvent::CLICK, &BoxEnd::onCover);
  framework::vo::AppVO::showShareButton(score);
}

void BoxEnd::onCover(rt::MouseEvent&) {
  // Open while the play's input stays closed: not gated.
  rt::Ref<BoxEnd> self(this);
  // The local reference keeps this box alive to the end of the handler, since a listener to
  // HIDE_BOX may drop the last other one.
  dispatch(framework::event::GameEvent::HIDE_BOX);
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene<SceneCover>();
}

void BoxEnd::destory() {
  if (destored) return;
  cover_btn->destory();
  if (uiScore) uiScore->destory();
  framework::vo::AppVO::hideShareButton();
  BoxBase::destory();
}

}  // namespace games::nubbick
