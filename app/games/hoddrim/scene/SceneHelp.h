#pragma once
// The help page of the race, drawn in its skin; back leads to the cover.
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "rt/events/MouseEvent.h"

namespace games::hoddrim::scene {

class SceneHelp : public framework::display::ui::UISceneBase {
 public:
  SceneHelp() : UISceneBase("hdm.scene_help") {}
  void build() override;
  void destory() override;
  rt::Ref<framework::display::ui::UIButton> back_btn;

 private:
  void onBack(rt::MouseEvent&);
};

}  // namespace games::hoddrim::scene
