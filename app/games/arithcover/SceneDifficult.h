#pragma once
// The difficulty scene in place of a plain cover: button k (b1, b2, ...) writes
// difficulty k into the game's state and starts the play scene. No back
// button of its own: the framework's back button is the other way out.
#include <vector>

#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "games/arithcover/CoverConfig.h"
#include "rt/events/MouseEvent.h"

namespace games::arithcover {

class SceneDifficult : public framework::display::ui::UISceneBase {
 public:
  explicit SceneDifficult(const CoverConfig& config) : UISceneBase(config.difficultSkin), config(config) {}
  void build() override;
  void destory() override;

  std::vector<rt::Ref<framework::display::ui::UIButton>> btnList;

 protected:
  const CoverConfig& config;

 private:
  void onButton(rt::MouseEvent& e);
};

}  // namespace games::arithcover
