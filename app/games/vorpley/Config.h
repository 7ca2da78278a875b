#pragma once
#include "games/wordkit/GameConfig.h"

namespace games::vorpley {

// What the spelling machine sets in the word games' kit.
const wordkit::GameConfig& config();

}  // namespace games::vorpley
