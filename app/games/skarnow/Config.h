#pragma once
#include "games/wordkit/GameConfig.h"

namespace games::skarnow {

// What the fish-shooting word game sets in the word games' kit.
const wordkit::GameConfig& config();

}  // namespace games::skarnow
