#pragma once
#include "games/glenquist/Config.h"
#include "games/wordkit/SceneEnd.h"

namespace games::glenquist {

// The word cards with pictures's end scene on "mzd.scene_end".
class SceneEnd : public wordkit::SceneEnd {
 public:
  SceneEnd() : wordkit::SceneEnd(::games::glenquist::config()) {}
};

}  // namespace games::glenquist
