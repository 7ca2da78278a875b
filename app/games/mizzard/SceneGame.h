#pragma once
// The mosquito game's play: each question shows a Chinese meaning and four
// mosquitoes carrying English words; the right one is sprayed, a wrong one
// flies off to bite the cow. Up to ten questions; the game cannot be lost.
#include <vector>

#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "framework/event/GameEvent.h"
#include "games/mizzard/Cow.h"
#include "games/mizzard/Insecticide.h"
#include "games/mizzard/Mosquito.h"
#include "games/mizzard/QueBox.h"

namespace games::mizzard {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  SceneGame() : UISceneBase("mzd.scene_game") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<framework::display::ui::UIScore> rightScore;
  rt::Ref<framework::display::ui::UIScore> wrongScore;
  rt::Ref<QueBox> queBox;
  rt::Ref<Cow> cow;
  std::vector<rt::Point> places;
  std::vector<rt::Ref<Mosquito>> mosquitoes;  // of the question on show
  rt::Ref<Insecticide> insecticide;           // while it plays

  int step = 1;  // the question, from 1
  int total = 0;
  int rightCount = 0;
  int wrongCount = 0;
  // The scene's own answer gate, beside canClick of the game manager.
  bool answerOpen() const { return answerOpen_; }
  bool paused() const { return paused_; }

  rt::DisplayObjectContainer* containerMosquito() const;
  // The cow's position in the mosquitoes' layer.
  rt::Point cowPosition() const;

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void layoutQuestion();
  void openQuestion();
  void onSelect(framework::event::GameEvent& e);
  void rightStep(const rt::Ref<Mosquito>& m);
  void wrongStep(const rt::Ref<Mosquito>& m);
  void sprayed();
  void addScore(int d);
  void clearMosquitoes();

  bool answerOpen_ = false;
  bool paused_ = false;
};

}  // namespace games::mizzard
