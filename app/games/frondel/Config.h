#pragma once
#include "games/arithcover/CoverConfig.h"

namespace games::frondel {

// What the magnifier hunt sets in the shared cover and difficulty choice: its
// cover, the difficulty box over it, then the play scene.
const arithcover::CoverConfig& cover();

}  // namespace games::frondel
