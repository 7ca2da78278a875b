#pragma once
#include <vector>

#include "games/wordkit/GameState.h"
#include "games/wordkit/character/WordVO.h"

namespace games::wordkit {

// State of a game on the character library: groups of records in file order.
class CharacterState : public GameState {
 public:
  using GameState::GameState;
  std::vector<std::vector<rt::Ref<character::WordVO>>> wordList;
};

}  // namespace games::wordkit
