#include "games/zintar/Kva_zintar.h"

#include "framework/manager/GameController.h"
#include "games/zintar/GameSingleton.h"
#include "games/zintar/SceneCover.h"

namespace games::zintar {

const std::vector<std::string>& Kva_zintar::sounds() {
  static const std::vector<std::string> list = {"znt.s_bg", "znt.s_fire", "znt.s_game_name", "znt.s_next",
                                                "znt.s_right"};
  return list;
}

// The sounds are looked up by name in the asset libraries when played; nothing to link here.
void Kva_zintar::importSound() { (void)sounds(); }

void Kva_zintar::startGame() {
  GameMain::startGame();
  framework::manager::GameController::I()->showScene<SceneCover>();
}

void Kva_zintar::dropSingletons() { GameSingleton::destory(); }

}  // namespace games::zintar
