#pragma once
// The spelling machine's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include "games/wordkit/StateSingleton.h"
#include "games/wordkit/WordState.h"

namespace games::vorpley {

class GameSingleton : public wordkit::WordState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();
};

}  // namespace games::vorpley
