#pragma once
// The spelling machine: the game root the shell makes for catalogue id 2.
#include "games/wordkit/WordGameMain.h"

namespace games::vorpley {

class Kva_vorpley : public wordkit::WordGameMain {
 public:
  Kva_vorpley();
  std::string className() const override { return "Kva_vorpley"; }

 protected:
  void importSound() override;
};

}  // namespace games::vorpley
