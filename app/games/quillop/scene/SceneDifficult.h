#pragma once
// The difficulty choice: buttons l1, l2, l3 set the share of blanks (1 to 3)
// and lead to the idiom draw; the back button returns to the cover.
#include <vector>

#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "rt/events/MouseEvent.h"

namespace games::quillop::scene {

class SceneDifficult : public framework::display::ui::UISceneBase {
 public:
  SceneDifficult() : UISceneBase("qlp.scene_difficult") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> back_btn;
  std::vector<rt::Ref<framework::display::ui::UIButton>> btnList;

 private:
  void onBack(rt::MouseEvent&);
  void onLevel(rt::MouseEvent& e);
};

}  // namespace games::quillop::scene
