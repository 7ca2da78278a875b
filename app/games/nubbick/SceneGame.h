#pragma once
// The play of the block-grid puzzle: builds the level's board, runs the
// count-in, asks a question for every bottom-row group, keeps the score,
// moves on through the 20 levels and opens the end box after the last one.
#include "framework/data/Bounds.h"
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/event/GameEvent.h"
#include "games/nubbick/InfoBox.h"
#include "games/nubbick/Map.h"
#include "games/nubbick/QueBox.h"

namespace games::nubbick {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  SceneGame() : UISceneBase("nbk.scene_game") {}
  void build() override;
  void destory() override;

  rt::Ref<QueBox> queBox;
  rt::Ref<InfoBox> infoBox;
  rt::Ref<Map> map;
  rt::Ref<framework::display::ui::UIButton> reset_btn, quit_btn;
  framework::data::Bounds range;
  // The score when the current level started.
  int lastScore = 0;
  // True while the pending step (next level, end, reset after a miss) waits.
  bool waiting() const { return delay != 0; }

  // gameScore += v (never below 0), shown; a flying score when at is given.
  void addScore(int v, std::optional<rt::Point> at = std::nullopt);
  void doReset();

 protected:
  void addListeners() override;

 private:
  void buildLevel();
  void startPlay();
  void endLevel(bool passed);
  void endGame();
  void nextLevel();
  void onShowQuestion(framework::event::GameEvent&);
  void onSelectAnswer(framework::event::GameEvent& e);
  std::optional<rt::Point> wrongMarkPoint() const;
  void onKillGrids(framework::event::GameEvent&);
  void onAddScore(framework::event::GameEvent& e);
  void onEndCheck(framework::event::GameEvent&);
  void onEndGame(framework::event::GameEvent& e);
  void onReset(rt::MouseEvent&);
  void onQuit(rt::MouseEvent&);
};

}  // namespace games::nubbick
