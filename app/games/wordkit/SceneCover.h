#pragma once
// The cover of a word game: draws a unit of the game's book when built; its
// start button reads the unit, takes the word list, preloads the recordings
// and shows the play scene. Each game's SceneCover passes its configuration.
#include <string>
#include <vector>

#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "games/wordkit/GameConfig.h"
#include "games/wordkit/UnitDraw.h"
#include "rt/events/MouseEvent.h"

namespace games::wordkit {

class SceneCover : public framework::display::ui::UISceneBase {
 public:
  explicit SceneCover(const GameConfig& config);
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> start_btn;
  rt::Ref<framework::display::ui::UIButton> help_btn;               // fish shooting, sentence bridge
  std::vector<rt::Ref<framework::display::ui::UIGameBase>> levels;  // spelling machine

  const UnitDraw& unit() const { return unit_; }
  int chosen() const { return chosen_; }
  bool loading() const { return loading_; }
  // After a unit that cannot be read: the start button no longer answers.
  bool dead() const { return dead_; }

 protected:
  const GameConfig& config;

 private:
  void onStart(rt::MouseEvent&);
  void onHelp(rt::MouseEvent&);
  void onLevel(rt::MouseEvent& e);
  void choose(int level);
  void onText(bool ok, const std::string& text);
  void fail();
  void showGame();

  UnitDraw unit_;
  int chosen_ = 1;
  bool loading_ = false;
  bool dead_ = false;
};

}  // namespace games::wordkit
