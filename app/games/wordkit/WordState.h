#pragma once
#include <vector>

#include "games/wordkit/GameState.h"
#include "games/wordkit/word/WordVO.h"

namespace games::wordkit {

// State of a game on the word library.
class WordState : public GameState {
 public:
  using GameState::GameState;
  std::vector<rt::Ref<word::WordVO>> wordList;
};

}  // namespace games::wordkit
