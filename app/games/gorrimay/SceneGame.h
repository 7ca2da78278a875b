#pragma once
// The flying pigs's play: a level per group of the unit, in a random order.
// Pigs carry the group's characters; the child drags the wings below them,
// initials and finals, onto the pigs; a pig with both wings says its
// character and flies off, and the level ends when the last pig has left.
#include <vector>

#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "framework/event/GameEvent.h"
#include "games/gorrimay/Drop.h"
#include "games/gorrimay/Pig.h"
#include "games/gorrimay/Wing.h"

namespace games::gorrimay {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  static constexpr std::size_t MAX_PIGS = 4;  // the most a level has room for

  SceneGame() : UISceneBase("grm.scene_game") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIScore> uiScore, uiLevel, uiTargetLevel;
  int step = 1;                         // the current level, from 1
  int totalStep = 0;                    // levels of this play: five, or fewer for a short unit
  std::vector<rt::Ref<Pig>> pigList;    // pigs not yet flown off, in layout order
  std::vector<rt::Ref<Wing>> wingList;  // every wing of the level, in layout order

  // From the start of a level until its last pig has left.
  bool playing() const { return playing_; }
  bool isOver() const { return step > totalStep; }
  rt::DisplayObjectContainer* containerPig() const;

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void layout();
  void startLevel();
  void clearLevel();
  void levelDone();
  void addScore(int d, rt::Point at);
  void onStartDrag(framework::event::GameEvent& e);
  void onStopDrag(framework::event::GameEvent& e);
  void onFlyOut(framework::event::GameEvent& e);

  bool playing_ = false;
};

}  // namespace games::gorrimay
