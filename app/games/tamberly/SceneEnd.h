#pragma once
#include "games/tamberly/Config.h"
#include "games/wordkit/SceneEnd.h"

namespace games::tamberly {

// The word-card matching game's end scene on "tmb.scene_end".
class SceneEnd : public wordkit::SceneEnd {
 public:
  SceneEnd() : wordkit::SceneEnd(::games::tamberly::config()) {}
};

}  // namespace games::tamberly
