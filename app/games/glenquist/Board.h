#pragma once
// Which word each of the five rows of Chinese cards offers, and the words
// not dealt yet. The answer rule keeps the asked word on the board.
#include <array>
#include <vector>

#include "games/glenquist/GameSingleton.h"
#include "games/wordkit/word/WordVO.h"

namespace games::glenquist {

class Board {
 public:
  using Word = rt::Ref<wordkit::word::WordVO>;
  static constexpr int rows = GameSingleton::answerCount;

  // The words to deal, in the order they are dealt; every row empty.
  void reset(std::vector<Word> dealList);
  // Fills row r and returns its word: the first word of the deal list, or,
  // under the answer rule, the answer itself when no row offers it. Null
  // (the row stays empty) when there is nothing to deal.
  Word deal(int r, const Word& answer, bool answerRule);
  void clear(int r);
  // The row offering w, or -1.
  int rowOf(const wordkit::word::WordVO* w) const;
  bool has(const wordkit::word::WordVO* w) const { return rowOf(w) >= 0; }
  int filled() const;

  std::vector<Word> dealList;
  std::array<Word, rows> row{};
};

}  // namespace games::glenquist
