/*
 * Opens the cover, with the saved level progress read first when there is a host, and drops the
 * shared state on request.
 */
#include "games/nubbick/Kva_nubbick.h"

#include "framework/manager/GameController.h"
#include "framework/vo/AppVO.h"
#include "games/nubbick/GameSingleton.h"
#include "games/nubbick/SceneCover.h"

namespace games::nubbick {

using framework::vo::AppVO;

void Kva_nubbick::startGame() {
  GameMain::startGame();
  if (!AppVO::LOADED()) {
    framework::manager::GameController::I()->showScene<SceneCover>();
    return;
  }
  // The host answers at once; the cover comes with the answer.
  AppVO::load([](const rt::Value& slot) {
    // Set before the cover is shown, so the level choice can unlock from the loaded value.
    GameSingleton::I()->passLevel = GameSingleton::readPassLevel(slot);
    framework::manager::GameController::I()->showScene<SceneCover>();
  });
}

void Kva_nubbick::dropSingletons() { GameSingleton::destory(); }

}  // namespace games::nubbick
