#pragma once
// The sentence bridge's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include "games/wordkit/SentenceState.h"

namespace games::plinket {

class GameSingleton : public wordkit::SentenceState {
 public:
  GameSingleton();
  static rt::Ref<GameSingleton> I();
  static void destory();
  static bool exists();
};

}  // namespace games::plinket
