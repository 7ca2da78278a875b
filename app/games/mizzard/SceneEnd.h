#pragma once
#include "games/mizzard/Config.h"
#include "games/wordkit/SceneEnd.h"

namespace games::mizzard {

// The mosquito game's end scene on "mzd.scene_end".
class SceneEnd : public wordkit::SceneEnd {
 public:
  SceneEnd() : wordkit::SceneEnd(::games::mizzard::config()) {}
};

}  // namespace games::mizzard
