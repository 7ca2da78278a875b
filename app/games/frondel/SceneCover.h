#pragma once
#include "games/arithcover/SceneCover.h"
#include "games/frondel/Config.h"

namespace games::frondel {

// The magnifier hunt's cover on "frd.scene_cover"; start opens the difficulty box over it.
class SceneCover : public arithcover::SceneCover {
 public:
  SceneCover() : arithcover::SceneCover(::games::frondel::cover()) {}
};

}  // namespace games::frondel
