#pragma once
#include "games/arithcover/SceneCover.h"
#include "games/zintar/Config.h"

namespace games::zintar {

// The bubble-and-cannon game's cover on "znt.scene_cover"; start leads to the difficulty scene.
class SceneCover : public arithcover::SceneCover {
 public:
  SceneCover() : arithcover::SceneCover(::games::zintar::cover()) {}
};

}  // namespace games::zintar
