#include "games/gorrimay/GameSingleton.h"

#include "games/gorrimay/Config.h"

namespace games::gorrimay {

GameSingleton::GameSingleton() : wordkit::CharacterState(config().defaultBook) {}

}  // namespace games::gorrimay
