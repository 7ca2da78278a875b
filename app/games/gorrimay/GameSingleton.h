#pragma once
// The flying pigs's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include "games/wordkit/CharacterState.h"
#include "games/wordkit/StateSingleton.h"

namespace games::gorrimay {

class GameSingleton : public wordkit::CharacterState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();
};

}  // namespace games::gorrimay
