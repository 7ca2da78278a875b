/*
 * Starts the shared word game with this game's own configuration.
 */
#include "games/gorrimay/Kva_gorrimay.h"

#include "games/gorrimay/Config.h"

namespace games::gorrimay {

Kva_gorrimay::Kva_gorrimay() : wordkit::WordGameMain(::games::gorrimay::config()) {}

}  // namespace games::gorrimay
