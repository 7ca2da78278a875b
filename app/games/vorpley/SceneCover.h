#pragma once
#include "games/vorpley/Config.h"
#include "games/wordkit/SceneCover.h"

namespace games::vorpley {

// The spelling machine's cover on "vrp.scene_cover".
class SceneCover : public wordkit::SceneCover {
 public:
  SceneCover() : wordkit::SceneCover(::games::vorpley::config()) {}
};

}  // namespace games::vorpley
