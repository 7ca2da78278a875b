#pragma once
#include "games/skarnow/Config.h"
#include "games/wordkit/SceneEnd.h"

namespace games::skarnow {

// The fish-shooting word game's end scene on "skn.scene_end".
class SceneEnd : public wordkit::SceneEnd {
 public:
  SceneEnd() : wordkit::SceneEnd(::games::skarnow::config()) {}
};

}  // namespace games::skarnow
