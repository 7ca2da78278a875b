#pragma once
// The word-card matching play: two boards, each an English column and the
// same words' Chinese in another order. A tap on a card of each column draws
// a line between them; a right pair sends a pair card to the bottom row, a
// wrong pair's line runs back. The game ends after the second board.
#include <vector>

#include "framework/data/Bounds.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "framework/event/GameEvent.h"
#include "games/tamberly/Card.h"
#include "games/tamberly/CardBoth.h"
#include "games/tamberly/DrawLine.h"

namespace games::tamberly {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  static constexpr int NEXT_BOARD_MS = 2000;
  static constexpr int END_MS = 3000;

  SceneGame() : UISceneBase("tmb.scene_game") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIScore> uiScore;
  framework::data::Bounds rangeLeft, rangeRight, rangeBottom;
  rt::Point mid;               // where a pair card shows its words
  int step = 1;                // the board: 1, 2, and 3 once both are done
  rt::Ref<Card> card1, card2;  // the first and the second chosen card
  rt::Ref<DrawLine> drawLine;
  rt::Ref<CardBoth> cardBoth;  // the pair card in flight
  std::vector<rt::Ref<Card>> cardLeftList, cardRightList;
  std::vector<rt::Ref<CardBoth>> cardBottomList;  // every pair card of this play

  rt::DisplayObjectContainer* containerCard() const;
  rt::DisplayObjectContainer* containerLine() const;
  // Every English card of the board is matched.
  bool boardDone() const;

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void layoutBoard();
  void openBoard();
  void onSelectCard(framework::event::GameEvent& e);
  void checkPair();
  void onArrived();
  void checkBoard();
  void addScore(int d);
  void clearBoard();
  void nextBoard();
  void showEnd();
};

}  // namespace games::tamberly
