#pragma once
// The word-card matching game's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include <string>

#include "games/wordkit/StateSingleton.h"
#include "games/wordkit/WordState.h"

namespace games::tamberly {

class Card;
class CardBoth;

class GameSingleton : public wordkit::WordState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();

  static inline const std::string NAME = "Tamberly_";
  static inline const std::string SELECT_CARD = "Tamberly_选中卡片";

  static constexpr int addScoreCount = 100;
  static constexpr int subScoreCount = -50;

  // While true the line being drawn stands still.
  bool pause = false;

  // type 1: an English card ("tmb.card_en"), 2: a Chinese card ("tmb.card_cn"); pooled by type.
  rt::Ref<Card> getCard(int type);
  rt::Ref<CardBoth> getCardBoth();
};

}  // namespace games::tamberly
