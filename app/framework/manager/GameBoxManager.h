#pragma once
// Holds the game box with its back button.
#include "framework/display/gameBox/GameBox.h"
#include "rt/display/Sprite.h"

namespace framework::manager {

class GameBoxManager : public rt::Object {
 public:
  static rt::Ref<GameBoxManager> I();
  static void destory();

  rt::Ref<rt::Sprite> content;
  rt::Ref<display::gameBox::GameBox> gameBox;

 private:
  void teardown();
};

}  // namespace framework::manager
