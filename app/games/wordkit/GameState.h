#pragma once
// What every word game's state singleton holds for the kit: the book, the
// drawn unit's recordings folder, the final score and outcome. The word list
// itself is in the library's state class below it.
#include <string>

#include "games/wordkit/BookVO.h"
#include "rt/core/Object.h"

namespace games::wordkit {

class GameState : public rt::Object {
 public:
  explicit GameState(BookVO book) : bookVO(book) {}
  BookVO bookVO;
  std::string soundUrlBase;
  int gameScore = 0;
  bool win = false;
  int difficult = 1;  // the spelling machine's difficulty; no other game reads it
};

}  // namespace games::wordkit
