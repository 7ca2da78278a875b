#pragma once
#include "games/wordkit/GameConfig.h"

namespace games::plinket {

// What the sentence bridge sets in the word games' kit.
const wordkit::GameConfig& config();

}  // namespace games::plinket
