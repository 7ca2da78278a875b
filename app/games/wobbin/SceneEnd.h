#pragma once
// The falling-bones result screen: the score and the numbers of right and
// wrong answers, the win sound, the host's share overlay with the score, and
// a button back to the cover.
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "rt/events/MouseEvent.h"

namespace games::wobbin {

class SceneEnd : public framework::display::ui::UISceneBase {
 public:
  SceneEnd() : UISceneBase("wbn.scene_end") {}
  void build() override;
  // Asks the host to hide the share overlay, however the scene is left.
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> cover_btn;
  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<framework::display::ui::UIScore> uiRight;
  rt::Ref<framework::display::ui::UIScore> uiWrong;

 private:
  void onCover(rt::MouseEvent&);
};

}  // namespace games::wobbin
