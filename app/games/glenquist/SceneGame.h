#pragma once
// The word cards with pictures' play: one English card at a time shows its
// word over the picture, five rows of Chinese cards offer meanings, and a
// tapped card flies to the English card; every word answered in 120 seconds
// wins.
#include <array>
#include <vector>

#include "framework/data/Bounds.h"
#include "framework/display/ui/Clock.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "framework/event/GameEvent.h"
#include "games/glenquist/Board.h"
#include "games/glenquist/CardCn.h"
#include "games/glenquist/CardEn.h"
#include "games/glenquist/Picture.h"

namespace games::glenquist {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  SceneGame() : UISceneBase("glq.scene_game") {}
  void build() override;
  void destory() override;

  static constexpr int maxWords = 10;
  static constexpr int winDelay = 4000;   // ms from the last answer to the end scene
  static constexpr int loseDelay = 3000;  // ms from time-up to the end scene

  rt::Ref<framework::display::ui::Clock> timer;
  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<Picture> picture;
  framework::data::Bounds range;
  int step = 1;                          // the word being asked, from 1
  int total = 0;                         // words to ask
  std::vector<rt::Ref<CardEn>> enCards;  // in the order they are asked
  Board board;
  std::array<rt::Ref<CardCn>, Board::rows> cnCards{};
  rt::Ref<CardCn> flying;
  int lastRow = -1;  // the row emptied last
  bool isOver = false;

  // The English card asked now, or null once every word is answered.
  CardEn* current() const;
  // From the end of the count-in until play stops.
  bool playing() const { return started_ && !isOver; }
  bool paused() const { return paused_; }
  rt::DisplayObjectContainer* containerCard() const;
  rt::DisplayObjectContainer* containerPicture() const;
  // The place in containerCard of row r.
  rt::Point rowPoint(int r) const;

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void startPlay();
  void deal(int r, bool answerRule);
  void reveal(CardEn* card);
  void onSelect(framework::event::GameEvent& e);
  void landed(const rt::Ref<CardCn>& card);
  void addScore(int d, rt::Point at);
  void onTimeOver(rt::Event&);
  void stopPlay();
  void endLater(int ms);

  bool started_ = false;
  bool paused_ = false;
  std::vector<rt::Ref<CardCn>> leaving_;  // answered cards shrinking away
};

}  // namespace games::glenquist
