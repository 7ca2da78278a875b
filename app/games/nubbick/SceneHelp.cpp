/*
 * Builds a menu scene around a help box, which it creates in build and tears down itself before
 * the base. build must have run before destory, which uses the box without a check.
 */
#include "games/nubbick/SceneHelp.h"

#include "framework/manager/GameController.h"
#include "games/nubbick/SceneLevel.h"

namespace games::nubbick {

void SceneHelp::build() {
  MenuScene::build();
  addButton("start_btn", [] { startAtLevelOne(); });
  addButton("level_btn", [] { framework::manager::GameController::I()->showScene<SceneLevel>(); });
  helpBox = framework::utils::create<HelpBox>(framework::display::ui::Skin(child<rt::DisplayObject>("helpBox")));
}

void SceneHelp::destory() {
  if (destored) return;
  helpBox->destory();
  MenuScene::destory();
}

}  // namespace games::nubbick
