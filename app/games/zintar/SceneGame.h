#pragma once
// The bubble-and-cannon play: a question with four choices on four bubbles;
// a tap on a bubble turns the cannon to the tapped point and fires; a right
// answer brings the next question a second later, a wrong one leaves the
// question for another try. 120 seconds, then the result box.
#include <vector>

#include "framework/display/ui/Clock2.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "framework/event/GameEvent.h"
#include "framework/utils/Heartbeat.h"
#include "games/zintar/Bubble.h"
#include "games/zintar/Bullet.h"
#include "games/zintar/Cannon.h"
#include "games/zintar/Dudu.h"
#include "games/zintar/QueBox.h"

namespace games::zintar {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  SceneGame() : UISceneBase("znt.scene_game") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<framework::display::ui::Clock2> timer;
  rt::Ref<Dudu> dudu;
  rt::Ref<Cannon> cannon;
  rt::Ref<QueBox> queBox;
  std::vector<rt::Ref<Bubble>> bubbleList;
  bool canShoot = false;
  bool isOver = false;
  // The shell in flight, if any.
  rt::Ref<Bullet> bullet;
  // The wait for the next question after a right answer, if any.
  rt::Ref<framework::utils::Heartbeat> showHB;

  // From the end of the count-in until the time is up.
  bool playing() const { return started_ && !isOver; }
  rt::DisplayObjectContainer* containerBullet() const;

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void startStep();
  void nextQuestion();
  void dropWait();
  void dropBullet();
  void changeScore(int v, rt::Point at);
  void onSelect(framework::event::GameEvent& e);
  void onFire(framework::event::GameEvent& e);
  void onHit(framework::event::GameEvent& e);
  void onTimeOver(rt::Event&);
  void end();

  bool started_ = false;
};

}  // namespace games::zintar
