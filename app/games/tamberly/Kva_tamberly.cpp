/*
 * Starts the shared word game root with this game's config.
 */
#include "games/tamberly/Kva_tamberly.h"

#include "games/tamberly/Config.h"

namespace games::tamberly {

Kva_tamberly::Kva_tamberly() : wordkit::WordGameMain(::games::tamberly::config()) {}

}  // namespace games::tamberly
