/*
 * Wires the cover's three buttons to their targets; it holds nothing of its own, so teardown is
 * left entirely to MenuScene.
 */
#include "games/nubbick/SceneCover.h"

#include "framework/manager/GameController.h"
#include "games/nubbick/SceneHelp.h"
#include "games/nubbick/SceneLevel.h"

namespace games::nubbick {

using framework::manager::GameController;

void SceneCover::build() {
  MenuScene::build();
  addButton("start_btn", [] { startAtLevelOne(); });
  addButton("help_btn", [] { GameController::I()->showScene<SceneHelp>(); });
  addButton("level_btn", [] { GameController::I()->showScene<SceneLevel>(); });
}

}  // namespace games::nubbick
