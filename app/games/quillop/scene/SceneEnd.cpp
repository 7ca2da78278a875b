/*
 * Presents the result that the play left in GameSingleton: gameScore goes to the score display and
 * the share button, and win picks both the sound and the effect. Input stays shut while the effect
 * runs, and its callback opens the way back to SceneCover.
 */
#include "games/quillop/scene/SceneEnd.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/display/EffectLose.h"
#include "games/quillop/display/EffectWin.h"
#include "games/quillop/scene/SceneCover.h"

namespace games::quillop::scene {

using framework::display::ui::Skin;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::vo::AppVO;

void SceneEnd::build() {
  UISceneBase::build();  // canClick opens
  rt::Ref<GameSingleton> g = GameSingleton::I();
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->setPro(0, 0, 2);
  uiScore->setScore(g->gameScore);
  cover_btn = framework::utils::create<framework::display::ui::UIButton>(Skin(child<rt::DisplayObject>("cover_btn")));
  addListener(cover_btn, rt::MouseEvent::CLICK, &SceneEnd::onCover);
  GameManager::I()->startBoxSound(g->win ? "win" : "lose");
  const framework::utils::ClassRef& effect =
      g->win ? framework::utils::classOf<display::EffectWin>() : framework::utils::classOf<display::EffectLose>();
  GameController::I()->showEffect(effect, rt::Point{0, 0}, rt::Value(), 1,
                                  guard(this, [] { GameManager::I()->canClick = true; }));
  // The base build opened the gate, so it has to be shut here; the callback above opens it again.
  GameManager::I()->canClick = false;
  AppVO::showShareButton(g->gameScore);
}

void SceneEnd::onCover(rt::MouseEvent&) {
  // Clicks made while the effect still plays are dropped.
  if (!GameManager::I()->canClick) return;
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene<SceneCover>();
}

void SceneEnd::destory() {
  if (destored) return;
  // Undoes the showShareButton() of build(), and sits here so that leaving by any route takes the
  // button away.
  AppVO::hideShareButton();
  cover_btn->destory();
  uiScore->destory();
  UISceneBase::destory();
}

}  // namespace games::quillop::scene
