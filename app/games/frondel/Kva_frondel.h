#pragma once
// The magnifier hunt: the game root the shell makes for catalogue id 1.
#include <string>
#include <vector>

#include "framework/display/GameMain.h"

namespace games::frondel {

class Kva_frondel : public framework::display::GameMain {
 public:
  Kva_frondel() : GameMain("frd.s_game_name") {}
  std::string className() const override { return "Kva_frondel"; }

  // The game's linked sounds, all played by name.
  static const std::vector<std::string>& sounds();

 protected:
  void importSound() override;
  void startGame() override;
  void dropSingletons() override;
};

}  // namespace games::frondel
