#pragma once
#include <vector>

#include "games/wordkit/GameState.h"
#include "games/wordkit/sentence/WordVO.h"

namespace games::wordkit {

// State of a game on the sentence library.
class SentenceState : public GameState {
 public:
  using GameState::GameState;
  std::vector<rt::Ref<sentence::WordVO>> wordList;
};

}  // namespace games::wordkit
