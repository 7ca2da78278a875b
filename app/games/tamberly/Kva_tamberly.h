#pragma once
// The word-card matching game: the game root the shell makes for catalogue id 7.
#include "games/wordkit/WordGameMain.h"

namespace games::tamberly {

class Kva_tamberly : public wordkit::WordGameMain {
 public:
  Kva_tamberly();
  std::string className() const override { return "Kva_tamberly"; }
};

}  // namespace games::tamberly
