#include "games/mizzard/GameSingleton.h"

#include "games/mizzard/Config.h"

namespace games::mizzard {

GameSingleton::GameSingleton() : wordkit::WordState(config().defaultBook) {}

}  // namespace games::mizzard
