#include "games/plinket/GameSingleton.h"

#include "games/plinket/Config.h"

namespace games::plinket {

GameSingleton::GameSingleton() : wordkit::SentenceState(config().defaultBook) {}

}  // namespace games::plinket
