#pragma once
// The race's cover: start leads to the choice of participants, help to the help page.
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "rt/events/MouseEvent.h"

namespace games::hoddrim::scene {

class SceneCover : public framework::display::ui::UISceneBase {
 public:
  SceneCover() : UISceneBase("hdm.scene_cover") {}
  void build() override;
  void destory() override;
  rt::Ref<framework::display::ui::UIButton> start_btn;
  rt::Ref<framework::display::ui::UIButton> help_btn;

 private:
  void onStart(rt::MouseEvent&);
  void onHelp(rt::MouseEvent&);
};

}  // namespace games::hoddrim::scene
