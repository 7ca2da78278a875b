#pragma once
#include "games/plinket/Config.h"
#include "games/wordkit/SceneEnd.h"

namespace games::plinket {

// The sentence bridge's end scene on "plk.scene_end".
class SceneEnd : public wordkit::SceneEnd {
 public:
  SceneEnd() : wordkit::SceneEnd(::games::plinket::config()) {}
};

}  // namespace games::plinket
