#include "games/wobbin/Kva_wobbin.h"

#include "framework/manager/GameController.h"
#include "games/wobbin/GameSingleton.h"
#include "games/wobbin/SceneCover.h"

namespace games::wobbin {

const std::vector<std::string>& Kva_wobbin::sounds() {
  static const std::vector<std::string> list = {"wbn.s_bg",   "wbn.s_click", "wbn.s_game_name", "wbn.s_input",
                                                "wbn.s_miss", "wbn.s_right", "wbn.s_wrong"};
  return list;
}

// The sounds are looked up by name in the asset libraries when played; nothing to link here.
void Kva_wobbin::importSound() { (void)sounds(); }

void Kva_wobbin::startGame() {
  GameMain::startGame();
  framework::manager::GameController::I()->showScene<SceneCover>();
}

void Kva_wobbin::dropSingletons() { GameSingleton::destory(); }

}  // namespace games::wobbin
