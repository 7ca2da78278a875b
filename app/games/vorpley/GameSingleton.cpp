#include "games/vorpley/GameSingleton.h"

#include "games/vorpley/Config.h"

namespace games::vorpley {

GameSingleton::GameSingleton() : wordkit::WordState(config().defaultBook) {}

}  // namespace games::vorpley
