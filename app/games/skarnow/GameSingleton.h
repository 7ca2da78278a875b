#pragma once
// The fish-shooting word game's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include "games/wordkit/WordState.h"

namespace games::skarnow {

class GameSingleton : public wordkit::WordState {
 public:
  GameSingleton();
  static rt::Ref<GameSingleton> I();
  static void destory();
  static bool exists();
};

}  // namespace games::skarnow
