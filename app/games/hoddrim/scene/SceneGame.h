#pragma once
// The race itself: the chosen board with the pieces, the badge of the figure
// whose turn it is, the dice button and the button that ends the race.
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/event/GameEvent.h"
#include "games/hoddrim/display/Map.h"
#include "games/hoddrim/display/PlayerIcon.h"
#include "rt/display/Sprite.h"
#include "rt/events/MouseEvent.h"

namespace games::hoddrim::scene {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  static constexpr int TIP_DELAY = 3500;
  static constexpr int PC_DELAY = 1000;
  static constexpr int NEXT_TURN_DELAY = 1500;
  static constexpr int WIN_DELAY = 1500;

  SceneGame() : UISceneBase("hdm.scene_game") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> dice_btn;
  rt::Ref<framework::display::ui::UIButton> back_btn;
  rt::DisplayObjectContainer* containerMap = nullptr;
  rt::Ref<display::PlayerIcon> icon;
  rt::Ref<rt::Sprite> containerMovie;
  rt::Ref<display::Map> map;
  // From the end of the count-in on.
  bool started() const { return started_; }
  bool won() const { return won_; }
  bool pending() const;

 protected:
  void addListeners() override;

 private:
  void onChangePlayer(framework::event::GameEvent& e);
  void onEndDice(framework::event::GameEvent& e);
  void onEndRun(framework::event::GameEvent& e);
  void onDice(rt::MouseEvent&);
  void onBack(rt::MouseEvent&);
  void win();

  bool started_ = false;
  bool won_ = false;
};

}  // namespace games::hoddrim::scene
