/*
 * Builds a menu scene around the level box, with buttons to level 1 and to the help.
 */
#include "games/nubbick/SceneLevel.h"

#include "framework/manager/GameController.h"
#include "games/nubbick/SceneHelp.h"

namespace games::nubbick {

void SceneLevel::build() {
  MenuScene::build();
  addButton("start_btn", [] { startAtLevelOne(); });
  addButton("help_btn", [] { framework::manager::GameController::I()->showScene<SceneHelp>(); });
  levelBox = framework::utils::create<LevelBox>(framework::display::ui::Skin(child<rt::DisplayObject>("levelBox")));
}

void SceneLevel::destory() {
  if (destored) return;
  // The box goes first, while MenuScene's part is still whole.
  levelBox->destory();
  MenuScene::destory();
}

}  // namespace games::nubbick
