#pragma once
#include "games/wordkit/GameConfig.h"

namespace games::gorrimay {

// What the flying pigs sets in the word games' kit.
const wordkit::GameConfig& config();

}  // namespace games::gorrimay
