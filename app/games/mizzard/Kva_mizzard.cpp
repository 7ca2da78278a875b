/*
 * Ties the kit's game root to this game's settings.
 */
#include "games/mizzard/Kva_mizzard.h"

#include "games/mizzard/Config.h"

namespace games::mizzard {

Kva_mizzard::Kva_mizzard() : wordkit::WordGameMain(::games::mizzard::config()) {}

}  // namespace games::mizzard
