#pragma once
// One game of the idiom grid: the drawn puzzle laid out with its blanks, a
// count-in, 60 seconds to drag the answer tiles onto the blank cells, and the
// end scene 2 s after the last blank is filled or the time runs out.
#include <vector>

#include "framework/data/Bounds.h"
#include "framework/display/ui/Clock2.h"
#include "framework/display/ui/HP.h"
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "framework/event/GameEvent.h"
#include "games/quillop/display/GripAns.h"
#include "games/quillop/display/GripQue.h"
#include "rt/events/MouseEvent.h"

namespace games::quillop::scene {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  SceneGame() : UISceneBase("qlp.scene_game") {}
  void build() override;
  void destory() override;

  // Drops closer than this to a cell's centre are judged against it.
  static constexpr double DROP_RADIUS = 65;
  static constexpr int END_DELAY_MS = 2000;

  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<framework::display::ui::Clock2> timer;
  rt::Ref<framework::display::ui::HP> difficult;
  rt::Ref<framework::display::ui::UIButton> help_btn;
  framework::data::Bounds queBounds, ansBounds;
  std::vector<rt::Ref<display::GripQue>> queList;
  std::vector<rt::Ref<display::GripAns>> ansList;
  rt::Ref<display::GripAns> dragGrip;

  rt::DisplayObjectContainer* containerQue() const;
  rt::DisplayObjectContainer* containerAns() const;
  // From the end of the count-in until play stops.
  bool playing() const { return started_ && !over_; }
  bool isOver() const { return over_; }
  // The unmatched cell a tile let go at p is judged against, or null.
  display::GripQue* dropTarget(rt::Point p) const;

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void startPlay();
  void addScore(int v, rt::Point at);
  void stopPlay();
  void endLater();
  void onStartDrag(framework::event::GameEvent& e);
  void onStopDrag(framework::event::GameEvent& e);
  void onTimeOver(rt::Event&);
  void onHelp(rt::MouseEvent&);

  bool started_ = false;
  bool over_ = false;
};

}  // namespace games::quillop::scene
