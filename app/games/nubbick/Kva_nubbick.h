#pragma once
// The block-grid puzzle: the game root the shell makes for catalogue id 6.
// Hosted, it reads its level progress from its save slot before the cover.
#include "framework/display/GameMain.h"

namespace games::nubbick {

class Kva_nubbick : public framework::display::GameMain {
 public:
  Kva_nubbick() : GameMain("nbk.s_game_name") {}
  std::string className() const override { return "Kva_nubbick"; }

 protected:
  void startGame() override;
  void dropSingletons() override;
};

}  // namespace games::nubbick
