#pragma once
// The spelling machine's state for one launch: created on first use, forgotten
// when the host leaves the game. It makes each word's question and hands out
// the pooled tiles, markers and icons.
#include <string>

#include "games/vorpley/QueVO.h"
#include "games/wordkit/StateSingleton.h"
#include "games/wordkit/WordState.h"

namespace games::vorpley {

class Word;
class Line;
class Icon;

class GameSingleton : public wordkit::WordState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();

  static inline const std::string NAME = "Vorpley_";
  static inline const std::string SELECT_LETTER = "Vorpley_选中字母";
  static inline const std::string END_MACHINE = "Vorpley_机器操作完";

  static constexpr int addScoreCount = 10;  // per blank and difficulty, for a finished word
  static constexpr int subScoreCount = -5;  // per difficulty, for a wrong letter

  bool pause = false;

  // Blanks for the English text at the present difficulty: among its letters
  // only (never a space, hyphen or apostrophe), 3, 6 or 9 tenths of them, at
  // least one when it has a letter, at random, ascending.
  rt::Ref<QueVO> createQuestion(const std::string& word) const;
  // How many of n letters are blanked at a difficulty (1 to 3; others clamp).
  static std::size_t blankCount(std::size_t letters, int difficult);

  rt::Ref<Word> getWord(const std::string& letter);
  rt::Ref<Icon> getIcon(const std::string& letter);
  rt::Ref<Line> getLine();
};

}  // namespace games::vorpley
