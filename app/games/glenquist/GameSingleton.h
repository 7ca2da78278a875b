#pragma once
// The word cards with pictures's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include "games/wordkit/StateSingleton.h"
#include "games/wordkit/WordState.h"

namespace games::glenquist {

class GameSingleton : public wordkit::WordState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();
};

}  // namespace games::glenquist
