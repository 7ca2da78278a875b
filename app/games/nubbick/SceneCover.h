#pragma once
// The block-grid puzzle's cover: start at level 1, the help, the level choice.
#include "games/nubbick/MenuScene.h"

namespace games::nubbick {

class SceneCover : public MenuScene {
 public:
  SceneCover() : MenuScene("nbk.scene_cover") {}
  void build() override;
};

}  // namespace games::nubbick
