#pragma once
#include "games/gorrimay/Config.h"
#include "games/wordkit/SceneEnd.h"

namespace games::gorrimay {

// The flying pigs's end scene on "grm.scene_end".
class SceneEnd : public wordkit::SceneEnd {
 public:
  SceneEnd() : wordkit::SceneEnd(::games::gorrimay::config()) {}
};

}  // namespace games::gorrimay
