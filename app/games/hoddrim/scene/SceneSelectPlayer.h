#pragma once
// The choice of participants: each of the seven figures is tapped to take
// part as a person, as the computer, or not at all.
#include <vector>

#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "games/hoddrim/display/PlayerButton.h"
#include "games/hoddrim/vo/PlayerVO.h"
#include "rt/events/MouseEvent.h"

namespace games::hoddrim::scene {

class SceneSelectPlayer : public framework::display::ui::UISceneBase {
 public:
  SceneSelectPlayer() : UISceneBase("hdm.scene_select_player") {}
  void build() override;
  void destory() override;

  std::vector<rt::Ref<display::PlayerButton>> buttons;
  rt::Ref<framework::display::ui::UIButton> start_btn;
  rt::Ref<framework::display::ui::UIButton> back_btn;

  // The tip for a choice of people and computers, or "" when it can start.
  static std::string check(int people, int computers);

 private:
  // The figure a tip shows: with no person, the first figure as a person;
  // beside a lone person, the first figure left out as the computer.
  rt::Ref<vo::PlayerVO> tipFigure(int people) const;
  void onMan(rt::MouseEvent& e);
  void onStart(rt::MouseEvent&);
  void onBack(rt::MouseEvent&);
};

}  // namespace games::hoddrim::scene
