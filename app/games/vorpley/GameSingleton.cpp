/*
 * Turns words into spelling questions at the present difficulty and hands out pooled tiles, icons
 * and markers. createQuestion gathers the letter positions, lets blankCount say how many to hide
 * and draws that many at random.
 */
#include "games/vorpley/GameSingleton.h"

#include <algorithm>

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/GameObjectPoor2.h"
#include "framework/utils/MyMaths.h"
#include "games/vorpley/Config.h"
#include "games/vorpley/Icon.h"
#include "games/vorpley/Line.h"
#include "games/vorpley/Word.h"

namespace games::vorpley {

using framework::utils::GameObjectPoor2;

GameSingleton::GameSingleton() : wordkit::WordState(config().defaultBook) {}

std::size_t GameSingleton::blankCount(std::size_t letters, int d) {
  if (letters == 0) return 0;
  // Tenths in whole numbers: 0.3 × 10 must give 3, not 2.999...
  std::size_t tenths = static_cast<std::size_t>(3 * std::clamp(d, 1, 3));
  // Division rounds down: 5 letters at difficulty 2 give 30 / 10 = 3 blanks, and 2 letters at
  // difficulty 1 give 0, raised to 1.
  return std::max<std::size_t>(1, letters * tenths / 10);
}

rt::Ref<QueVO> GameSingleton::createQuestion(const std::string& english) const {
  std::vector<std::string> chars = QueVO::split(QueVO::lower(english));
  std::vector<std::size_t> candidates;
  // Positions count all characters, not just letters: in "ice-cream" the second c is 4, and 3, the
  // hyphen, is left out.
  for (std::size_t i = 0; i < chars.size(); ++i)
    if (QueVO::isLetter(chars[i])) candidates.push_back(i);
  std::size_t n = blankCount(candidates.size(), difficult);
  std::vector<std::size_t> blanks;
  if (n > 0) blanks = framework::utils::MyMaths::randomAry(candidates, n);
  std::sort(blanks.begin(), blanks.end());
  return rt::make<QueVO>(english, std::move(blanks));
}

rt::Ref<Word> GameSingleton::getWord(const std::string& letter) {
  // Lower case makes "A" and "a" share one pool key.
  std::string c = QueVO::lower(letter);
  return GameObjectPoor2::getObject<Word>(rt::Value(c), c);
}

rt::Ref<Icon> GameSingleton::getIcon(const std::string& letter) {
  std::string c = QueVO::lower(letter);
  return GameObjectPoor2::getObject<Icon>(rt::Value(c), c);
}

rt::Ref<Line> GameSingleton::getLine() { return framework::utils::GameObjectPool::getObject<Line>(); }

}  // namespace games::vorpley
