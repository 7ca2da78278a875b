#pragma once
// The falling-bones arithmetic game: the game root the shell makes for catalogue id 3.
#include <string>
#include <vector>

#include "framework/display/GameMain.h"

namespace games::wobbin {

class Kva_wobbin : public framework::display::GameMain {
 public:
  Kva_wobbin() : GameMain("wbn.s_game_name") {}
  std::string className() const override { return "Kva_wobbin"; }

  // The game's seven linked sounds, all played by name ("wbn.s_click" by the magnifier game too).
  static const std::vector<std::string>& sounds();

 protected:
  void importSound() override;
  void startGame() override;
  void dropSingletons() override;
};

}  // namespace games::wobbin
