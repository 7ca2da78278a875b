#pragma once
// The spelling machine's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include "games/wordkit/WordState.h"

namespace games::vorpley {

class GameSingleton : public wordkit::WordState {
 public:
  GameSingleton();
  static rt::Ref<GameSingleton> I();
  static void destory();
  static bool exists();
};

}  // namespace games::vorpley
