#pragma once
#include "games/vorpley/Config.h"
#include "games/wordkit/SceneEnd.h"

namespace games::vorpley {

// The spelling machine's end scene on "vrp.scene_end".
class SceneEnd : public wordkit::SceneEnd {
 public:
  SceneEnd() : wordkit::SceneEnd(::games::vorpley::config()) {}
};

}  // namespace games::vorpley
