#pragma once
// The word cards with pictures' state for one launch: created on first use,
// forgotten when the host leaves the game.
#include <string>

#include "games/wordkit/StateSingleton.h"
#include "games/wordkit/WordState.h"

namespace games::glenquist {

class CardCn;
class Picture;

class GameSingleton : public wordkit::WordState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();

  static inline const std::string NAME = "Glenquist_";
  static inline const std::string SELECT_CARD = "Glenquist_选中卡片";

  static constexpr int answerCount = 5;  // rows of Chinese cards
  static constexpr int totalTime = 120;  // seconds of play
  static constexpr int addScoreCount = 100;
  static constexpr int subScoreCount = -50;
  static constexpr int pictureCount = 5;

  // The picture shown last (0: none yet); lives as long as the launch, so two
  // plays in a row never show the same picture.
  int lastPicID = 0;

  rt::Ref<CardCn> getCardCn();
  // A picture other than the last one, from the pool of its number.
  rt::Ref<Picture> getPicture();
};

}  // namespace games::glenquist
