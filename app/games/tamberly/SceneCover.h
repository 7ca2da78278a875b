#pragma once
#include "games/tamberly/Config.h"
#include "games/wordkit/SceneCover.h"

namespace games::tamberly {

// The word-card matching game's cover on "tmb.scene_cover".
class SceneCover : public wordkit::SceneCover {
 public:
  SceneCover() : wordkit::SceneCover(::games::tamberly::config()) {}
};

}  // namespace games::tamberly
