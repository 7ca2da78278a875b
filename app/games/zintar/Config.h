#pragma once
#include "games/arithcover/CoverConfig.h"

namespace games::zintar {

// What the bubble-and-cannon game sets in the shared cover and difficulty
// choice: its cover, then a difficulty scene, then the play scene.
const arithcover::CoverConfig& cover();

}  // namespace games::zintar
