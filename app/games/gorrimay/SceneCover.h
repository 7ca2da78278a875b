#pragma once
#include "games/gorrimay/Config.h"
#include "games/wordkit/SceneCover.h"

namespace games::gorrimay {

// The flying pigs's cover on "grm.scene_cover".
class SceneCover : public wordkit::SceneCover {
 public:
  SceneCover() : wordkit::SceneCover(::games::gorrimay::config()) {}
};

}  // namespace games::gorrimay
