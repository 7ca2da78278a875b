#pragma once
// The idiom grid's cover: its start button leads to the difficulty choice.
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "rt/events/MouseEvent.h"

namespace games::quillop::scene {

class SceneCover : public framework::display::ui::UISceneBase {
 public:
  SceneCover() : UISceneBase("qlp.scene_cover") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> start_btn;

 private:
  void onStart(rt::MouseEvent&);
};

}  // namespace games::quillop::scene
