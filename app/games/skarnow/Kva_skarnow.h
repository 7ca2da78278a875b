#pragma once
// The fish-shooting word game: the game root the shell makes for catalogue id 12.
#include "games/wordkit/WordGameMain.h"

namespace games::skarnow {

class Kva_skarnow : public wordkit::WordGameMain {
 public:
  Kva_skarnow();
  std::string className() const override { return "Kva_skarnow"; }
};

}  // namespace games::skarnow
