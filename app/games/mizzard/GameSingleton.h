#pragma once
// The mosquito game's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include "games/wordkit/StateSingleton.h"
#include "games/wordkit/WordState.h"

namespace games::mizzard {

class GameSingleton : public wordkit::WordState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();
};

}  // namespace games::mizzard
