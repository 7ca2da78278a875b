#pragma once
// The sentence bridge: the game root the shell makes for catalogue id 13.
#include "games/wordkit/WordGameMain.h"

namespace games::plinket {

class Kva_plinket : public wordkit::WordGameMain {
 public:
  Kva_plinket();
  std::string className() const override { return "Kva_plinket"; }
};

}  // namespace games::plinket
