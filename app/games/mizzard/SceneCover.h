#pragma once
#include "games/mizzard/Config.h"
#include "games/wordkit/SceneCover.h"

namespace games::mizzard {

// The mosquito game's cover on "mzd.scene_cover".
class SceneCover : public wordkit::SceneCover {
 public:
  SceneCover() : wordkit::SceneCover(::games::mizzard::config()) {}
};

}  // namespace games::mizzard
