#pragma once
// The idiom grid: the game root the shell makes for catalogue id 8.
#include <string>
#include <vector>

#include "framework/display/GameMain.h"

namespace games::quillop {

class Kva_quillop : public framework::display::GameMain {
 public:
  Kva_quillop();
  std::string className() const override { return "Kva_quillop"; }

  // The sounds the game plays by name.
  static const std::vector<std::string>& sounds();

 protected:
  void importSound() override;
  void startGame() override;
  // The state singleton and the puzzle store, after the framework's teardown.
  void dropSingletons() override;
};

}  // namespace games::quillop
