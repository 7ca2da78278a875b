#pragma once
#include "games/plinket/Config.h"
#include "games/wordkit/SceneCover.h"

namespace games::plinket {

// The sentence bridge's cover on "plk.scene_cover".
class SceneCover : public wordkit::SceneCover {
 public:
  SceneCover() : wordkit::SceneCover(::games::plinket::config()) {}
};

}  // namespace games::plinket
