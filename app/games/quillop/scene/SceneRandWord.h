#pragma once
// The idiom draw: draws a puzzle when it opens and at each press of the draw
// button, shows the puzzle's first idiom, and starts the play with it.
#include "framework/display/ui/HP.h"
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "games/quillop/display/WordTool.h"
#include "rt/events/MouseEvent.h"

namespace games::quillop::scene {

class SceneRandWord : public framework::display::ui::UISceneBase {
 public:
  SceneRandWord() : UISceneBase("qlp.scene_rand_word") {}
  void build() override;
  // Whatever the way out, the store and its memory of the last draw end here.
  void destory() override;

  rt::Ref<framework::display::ui::HP> difficult;
  rt::Ref<display::WordTool> wordTool;
  rt::Ref<framework::display::ui::UIButton> back_btn, rand_btn, start_btn;

 private:
  void draw();
  void onBack(rt::MouseEvent&);
  void onRand(rt::MouseEvent&);
  void onStart(rt::MouseEvent&);
};

}  // namespace games::quillop::scene
