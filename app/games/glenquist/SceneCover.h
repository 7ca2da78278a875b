#pragma once
#include "games/glenquist/Config.h"
#include "games/wordkit/SceneCover.h"

namespace games::glenquist {

// The word cards with pictures's cover on "glq.scene_cover".
class SceneCover : public wordkit::SceneCover {
 public:
  SceneCover() : wordkit::SceneCover(::games::glenquist::config()) {}
};

}  // namespace games::glenquist
