#pragma once
// The sentence bridge's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include "games/wordkit/SentenceState.h"
#include "games/wordkit/StateSingleton.h"

namespace games::plinket {

class GameSingleton : public wordkit::SentenceState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();
};

}  // namespace games::plinket
