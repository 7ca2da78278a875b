#pragma once
// The choice of board; its start builds the chosen board anew and shows the race.
#include <vector>

#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "games/hoddrim/display/MapButton.h"
#include "rt/events/MouseEvent.h"

namespace games::hoddrim::scene {

class SceneSelectMap : public framework::display::ui::UISceneBase {
 public:
  SceneSelectMap() : UISceneBase("hdm.scene_select_map") {}
  void build() override;
  void destory() override;

  std::vector<rt::Ref<display::MapButton>> buttons;
  rt::Ref<framework::display::ui::UIButton> start_btn;
  rt::Ref<framework::display::ui::UIButton> back_btn;
  rt::DisplayObject* name_mc = nullptr;
  // The board selected, 0 when none.
  int selected() const;

  // What a question load leads to: the race, or the host's tip.
  static void onQuestionsLoaded();
  static void onQuestionsFailed();

 private:
  void onMap(rt::MouseEvent& e);
  void onStart(rt::MouseEvent&);
  void onBack(rt::MouseEvent&);
};

}  // namespace games::hoddrim::scene
