#pragma once
// The bubble-and-cannon arithmetic game: the game root the shell makes for catalogue id 4.
#include <string>
#include <vector>

#include "framework/display/GameMain.h"

namespace games::zintar {

class Kva_zintar : public framework::display::GameMain {
 public:
  Kva_zintar() : GameMain("znt.s_game_name") {}
  std::string className() const override { return "Kva_zintar"; }

  // The game's linked sounds, all played by name.
  static const std::vector<std::string>& sounds();

 protected:
  void importSound() override;
  void startGame() override;
  void dropSingletons() override;
};

}  // namespace games::zintar
