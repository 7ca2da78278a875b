#include "games/tamberly/GameSingleton.h"

#include "games/tamberly/Config.h"

namespace games::tamberly {

GameSingleton::GameSingleton() : wordkit::WordState(config().defaultBook) {}

}  // namespace games::tamberly
