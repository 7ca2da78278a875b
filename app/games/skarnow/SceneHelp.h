#pragma once
// The fish shooting's help page; its back button leads to a new cover.
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "rt/events/MouseEvent.h"

namespace games::skarnow {

class SceneHelp : public framework::display::ui::UISceneBase {
 public:
  SceneHelp() : UISceneBase("skn.scene_help") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> back_btn;

 private:
  void onBack(rt::MouseEvent&);
};

}  // namespace games::skarnow
