/*
 * Wraps the two buttons of the cover skin and turns a click on either into a click sound followed
 * by a change of scene through GameController. build has to run before destory, which uses both
 * buttons without a null check.
 */
#include "games/hoddrim/scene/SceneCover.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/hoddrim/scene/SceneHelp.h"
#include "games/hoddrim/scene/SceneSelectPlayer.h"

namespace games::hoddrim::scene {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;

void SceneCover::build() {
  UISceneBase::build();
  start_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("start_btn")));
  help_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("help_btn")));
  addListener(start_btn, rt::MouseEvent::CLICK, &SceneCover::onStart);
  addListener(help_btn, rt::MouseEvent::CLICK, &SceneCover::onHelp);
}

void SceneCover::onStart(rt::MouseEvent&) {
  framework::manager::GameManager::I()->startBoxSound("click");
  framework::manager::GameController::I()->showScene<SceneSelectPlayer>();
}

void SceneCover::onHelp(rt::MouseEvent&) {
  framework::manager::GameManager::I()->startBoxSound("click");
  framework::manager::GameController::I()->showScene<SceneHelp>();
}

void SceneCover::destory() {
  // Once destored is set, a further call ends here and leaves the buttons alone.
  if (destored) return;
  start_btn->destory();
  help_btn->destory();
  UISceneBase::destory();
}

}  // namespace games::hoddrim::scene
