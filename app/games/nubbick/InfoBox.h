#pragma once
// The score and the level number of the play scene.
#include "framework/display/ui/UIGameBase.h"
#include "framework/display/ui/UIScore.h"

namespace games::nubbick {

class InfoBox : public framework::display::ui::UIGameBase {
 public:
  explicit InfoBox(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<framework::display::ui::UIScore> uiLevel;

  // Counts the shown score to v over 1 s.
  void setScore(int v);
  void setLevel(int v);
  void destory() override;
};

}  // namespace games::nubbick
