#pragma once
#include "games/arithcover/CoverConfig.h"

namespace games::wobbin {

// What the falling-bones game sets in the shared cover and difficulty choice:
// its cover, a difficulty box over it, then the play scene.
const arithcover::CoverConfig& cover();

}  // namespace games::wobbin
