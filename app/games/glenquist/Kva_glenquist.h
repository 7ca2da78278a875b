#pragma once
// The word cards with pictures: the game root the shell makes for catalogue id 9.
#include "games/wordkit/WordGameMain.h"

namespace games::glenquist {

class Kva_glenquist : public wordkit::WordGameMain {
 public:
  Kva_glenquist();
  std::string className() const override { return "Kva_glenquist"; }
};

}  // namespace games::glenquist
