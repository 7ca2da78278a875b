#pragma once
// The falling-bones play: bones carrying questions fall and sway; the lowest
// within reach glows and is the one the keypad answers. A right answer sends
// it down quickly, a wrong one fades it out, one that falls out of reach is
// missed. New bones every 4, 5 or 6 seconds, sometimes two; 100 seconds, then
// the end scene 3 s later.
#include "framework/data/Bounds.h"
#include "framework/display/ui/Clock2.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "framework/event/GameEvent.h"
#include "framework/utils/Heartbeat.h"
#include "games/wobbin/Bone.h"
#include "games/wobbin/Calculator.h"

namespace games::wobbin {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  static constexpr int END_DELAY = 3000;  // ms from time-up to the end scene

  SceneGame() : UISceneBase("wbn.scene_game") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<framework::display::ui::Clock2> timer;
  rt::Ref<Calculator> calculator;
  // x range: where bones spawn; bUp: the lowest y still within reach; bDown: where bones leave.
  framework::data::Bounds range;
  rt::Ref<framework::utils::Heartbeat> spawnHB;
  bool isOver = false;
  // The bone being answered, as last announced.
  rt::Ref<Bone> selectedBone;

  // From the end of the count-in until the time is up.
  bool playing() const { return started_ && !isOver; }
  rt::DisplayObjectContainer* containerBone() const;
  // Where the score labels rise: under the bones, at the scene's origin.
  rt::DisplayObjectContainer* containerFly() const;
  // The seconds drawn for the running spawn heartbeat.
  int spawnSeconds() const { return spawnSeconds_; }

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void startStep();
  void spawn();
  void dropSpawn();
  void glowingToFront();
  void changeScore(int v, rt::Point at);
  void onSelect(framework::event::GameEvent& e);
  void onAnswer(framework::event::GameEvent& e);
  void onTimeOver(rt::Event&);
  void end();

  bool started_ = false;
  int spawnSeconds_ = 0;
};

}  // namespace games::wobbin
