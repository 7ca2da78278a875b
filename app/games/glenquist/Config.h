#pragma once
#include "games/wordkit/GameConfig.h"

namespace games::glenquist {

// What the word cards with pictures sets in the word games' kit.
const wordkit::GameConfig& config();

}  // namespace games::glenquist
