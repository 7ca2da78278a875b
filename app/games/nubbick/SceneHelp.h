#pragma once
// The paged help, with a start button and the way to the level choice.
#include "games/nubbick/HelpBox.h"
#include "games/nubbick/MenuScene.h"

namespace games::nubbick {

class SceneHelp : public MenuScene {
 public:
  SceneHelp() : MenuScene("nbk.scene_help") {}
  void build() override;
  void destory() override;

  rt::Ref<HelpBox> helpBox;
};

}  // namespace games::nubbick
