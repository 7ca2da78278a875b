#pragma once
// The mosquito game's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include <string>
#include <vector>

#include "games/wordkit/StateSingleton.h"
#include "games/wordkit/WordState.h"

namespace games::mizzard {

class Mosquito;
class Insecticide;

class GameSingleton : public wordkit::WordState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();

  static inline const std::string NAME = "Mizzard_";
  static inline const std::string SELECT_MOSQUITO = "Mizzard_选中蚊子";

  static constexpr int addScoreCount = 100;
  static constexpr int subScoreCount = -50;
  static constexpr int maxQuestions = 10;
  static constexpr int mosquitoCount = 4;

  rt::Ref<Mosquito> getMosquito();
  rt::Ref<Insecticide> getInsecticide();
  // The records of question level (from 1): its own word of the list first, the
  // answer, then other words drawn from the whole list, no record twice; four,
  // or as many as the list holds. Empty past the end of the list.
  std::vector<rt::Ref<wordkit::word::WordVO>> getQues(int level) const;
  // Questions of one play: the list's first ten words at most.
  int questionCount() const;
};

}  // namespace games::mizzard
