#pragma once
#include "games/wordkit/GameConfig.h"

namespace games::mizzard {

// What the mosquito game sets in the word games' kit.
const wordkit::GameConfig& config();

}  // namespace games::mizzard
