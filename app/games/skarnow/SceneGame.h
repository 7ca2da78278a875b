#pragma once
// The fish shooting's play: one word of the unit is spoken at a time, fish
// carrying words swim in, and the warrior throws shells at them for 120
// seconds or until the damage gauge is full.
#include "framework/data/Bounds.h"
#include "framework/display/ui/Clock.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "framework/event/GameEvent.h"
#include "games/skarnow/Dudu.h"
#include "games/skarnow/FishCreator.h"
#include "games/skarnow/HP.h"
#include "games/wordkit/word/WordVO.h"

namespace games::skarnow {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  SceneGame() : UISceneBase("skn.scene_game") {}
  void build() override;
  void destory() override;

  rt::Ref<HP> hp;
  rt::Ref<framework::display::ui::Clock> timer;
  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<Dudu> dudu;
  framework::data::Bounds range;
  // The word being asked; none in the second after an asked fish was destroyed.
  rt::Ref<wordkit::word::WordVO> queVO;
  rt::Ref<FishCreator> fishCreator;
  bool isOver = false;
  // From the end of the count-in until play stops.
  bool playing() const { return started_ && !isOver; }

  rt::DisplayObjectContainer* containerFish() const;
  rt::DisplayObjectContainer* containerBullet() const;

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void startPlay();
  void askQuestion();
  void addScore(int d, rt::Point at);
  void stopPlay();
  void endLater();
  void onShowFish(framework::event::GameEvent& e);
  void onShoot(framework::event::GameEvent& e);
  void onAttackDudu(framework::event::GameEvent& e);
  void onAttackFish(framework::event::GameEvent& e);
  void onTimeOver(rt::Event&);

  bool started_ = false;
};

}  // namespace games::skarnow
