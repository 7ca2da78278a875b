/*
 * Brings the game up and down: importSound() checks the listed names against the library,
 * startGame() opens the cover once the base has started, and dropSingletons() clears what one
 * launch leaves behind.
 */
#include "games/quillop/Kva_quillop.h"

#include <cstdio>

#include "framework/manager/GameController.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/scene/SceneCover.h"
#include "games/quillop/vo/MapData.h"
#include "rt/assets/Library.h"

namespace games::quillop {

Kva_quillop::Kva_quillop() : GameMain("qlp.s_game_name") {}

const std::vector<std::string>& Kva_quillop::sounds() {
  static const std::vector<std::string> s = {"qlp.s_bg",        "qlp.s_drag",  "qlp.s_game_name",
                                             "qlp.s_rand_word", "qlp.s_right", "qlp.s_wrong"};
  return s;
}

void Kva_quillop::importSound() {
  // The libraries are loaded by the app; a missing sound is only reported.
  for (const std::string& s : sounds())
    if (!rt::assets::Library::hasSound(s)) std::fprintf(stderr, "quillop: no linked sound \"%s\"\n", s.c_str());
}

void Kva_quillop::startGame() {
  GameMain::startGame();
  framework::manager::GameController::I()->showScene<scene::SceneCover>();
}

// The next GameSingleton::I() then makes a new state with difficulty 1, score 0 and no map.
void Kva_quillop::dropSingletons() {
  GameSingleton::destory();
  vo::MapData::destory();
}

}  // namespace games::quillop
