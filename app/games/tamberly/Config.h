#pragma once
#include "games/wordkit/GameConfig.h"

namespace games::tamberly {

// What the word-card matching game sets in the word games' kit.
const wordkit::GameConfig& config();

}  // namespace games::tamberly
