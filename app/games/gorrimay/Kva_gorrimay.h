#pragma once
// The flying pigs: the game root the shell makes for catalogue id 10.
#include "games/wordkit/WordGameMain.h"

namespace games::gorrimay {

class Kva_gorrimay : public wordkit::WordGameMain {
 public:
  Kva_gorrimay();
  std::string className() const override { return "Kva_gorrimay"; }
};

}  // namespace games::gorrimay
