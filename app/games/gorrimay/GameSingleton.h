#pragma once
// The flying pigs's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include "games/wordkit/CharacterState.h"

namespace games::gorrimay {

class GameSingleton : public wordkit::CharacterState {
 public:
  GameSingleton();
  static rt::Ref<GameSingleton> I();
  static void destory();
  static bool exists();
};

}  // namespace games::gorrimay
