#include "games/glenquist/GameSingleton.h"

#include "games/glenquist/Config.h"

namespace games::glenquist {

GameSingleton::GameSingleton() : wordkit::WordState(config().defaultBook) {}

}  // namespace games::glenquist
