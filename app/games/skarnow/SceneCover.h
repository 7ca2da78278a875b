#pragma once
#include "games/skarnow/Config.h"
#include "games/wordkit/SceneCover.h"

namespace games::skarnow {

// The fish-shooting word game's cover on "skn.scene_cover".
class SceneCover : public wordkit::SceneCover {
 public:
  SceneCover() : wordkit::SceneCover(::games::skarnow::config()) {}
};

}  // namespace games::skarnow
