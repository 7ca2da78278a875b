#pragma once
// The mosquito game: the game root the shell makes for catalogue id 5.
#include "games/wordkit/WordGameMain.h"

namespace games::mizzard {

class Kva_mizzard : public wordkit::WordGameMain {
 public:
  Kva_mizzard();
  std::string className() const override { return "Kva_mizzard"; }
};

}  // namespace games::mizzard
