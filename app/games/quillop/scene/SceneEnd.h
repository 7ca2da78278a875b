#pragma once
// The idiom grid's end scene: the score, the win or lose effect, the host's
// share overlay, and a button back to the cover once the effect has played.
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "rt/events/MouseEvent.h"

namespace games::quillop::scene {

class SceneEnd : public framework::display::ui::UISceneBase {
 public:
  SceneEnd() : UISceneBase("qlp.scene_end") {}
  void build() override;
  // Asks the host to hide the share overlay, however the scene is left.
  void destory() override;

  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<framework::display::ui::UIButton> cover_btn;

 private:
  void onCover(rt::MouseEvent&);
};

}  // namespace games::quillop::scene
