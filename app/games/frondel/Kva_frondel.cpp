#include "games/frondel/Kva_frondel.h"

#include "framework/manager/GameController.h"
#include "games/frondel/GameSingleton.h"
#include "games/frondel/SceneCover.h"

namespace games::frondel {

const std::vector<std::string>& Kva_frondel::sounds() {
  static const std::vector<std::string> list = {"frd.s_game_name", "frd.s_bg", "frd.s_level", "frd.s_aim_at",
                                                "frd.s_pass_level"};
  return list;
}

// The sounds are looked up by name in the asset libraries when played; nothing to link here.
void Kva_frondel::importSound() { (void)sounds(); }

void Kva_frondel::startGame() {
  GameMain::startGame();
  framework::manager::GameController::I()->showScene<SceneCover>();
}

void Kva_frondel::dropSingletons() { GameSingleton::destory(); }

}  // namespace games::frondel
