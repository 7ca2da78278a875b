#pragma once
// The level choice, with a start button and the way to the help.
#include "games/nubbick/LevelBox.h"
#include "games/nubbick/MenuScene.h"

namespace games::nubbick {

class SceneLevel : public MenuScene {
 public:
  SceneLevel() : MenuScene("nbk.scene_level") {}
  void build() override;
  void destory() override;

  rt::Ref<LevelBox> levelBox;
};

}  // namespace games::nubbick
