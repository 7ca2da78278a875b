#pragma once
#include "games/arithcover/SceneCover.h"
#include "games/wobbin/Config.h"

namespace games::wobbin {

// The falling-bones game's cover on "wbn.scene_cover"; start opens the difficulty box over it.
class SceneCover : public arithcover::SceneCover {
 public:
  SceneCover() : arithcover::SceneCover(::games::wobbin::cover()) {}
};

}  // namespace games::wobbin
