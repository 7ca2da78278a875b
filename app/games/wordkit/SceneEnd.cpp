/*
 * Presents the outcome held in the game's state, with the skin and the cover to return to taken
 * from the configuration. The configuration is kept by reference, so it must outlive the scene.
 * destory() undoes what build() set up, the host's share overlay included.
 */
#include "games/wordkit/SceneEnd.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"

namespace games::wordkit {

using framework::display::ui::Skin;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::vo::AppVO;

SceneEnd::SceneEnd(const GameConfig& c) : UISceneBase(c.endSkin), config(c) {}

void SceneEnd::build() {
  UISceneBase::build();
  GameState* state = config.state();
  auto* holder = optionalChild<rt::DisplayObjectContainer>("score_mc");
  // A skin without "score_mc" gets the digits directly in the scene's own content.
  uiScore = rt::make<framework::display::ui::UIScore>(holder ? holder : content.get(), std::string("b_num1"));
  uiScore->setPro(0, 0, 2);
  uiScore->setScore(state->gameScore);
  cover_btn = framework::utils::create<framework::display::ui::UIButton>(Skin(child<rt::DisplayObject>("cover_btn")));
  addListener(cover_btn, rt::MouseEvent::CLICK, &SceneEnd::onCover);
  GameManager::I()->startBoxSound(state->win ? "win" : "lose");
  AppVO::showShareButton(state->gameScore);
}

void SceneEnd::onCover(rt::MouseEvent&) {
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene(config.cover);
}

void SceneEnd::destory() {
  // A repeated call stops here, before the overlay, button and score would be ended again.
  if (destored) return;
  AppVO::hideShareButton();
  cover_btn->destory();
  uiScore->destory();
  UISceneBase::destory();
}

}  // namespace games::wordkit
