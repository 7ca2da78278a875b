/*
 * Builds the game root by handing this game's config to WordGameMain.
 */
#include "games/glenquist/Kva_glenquist.h"

#include "games/glenquist/Config.h"

namespace games::glenquist {

Kva_glenquist::Kva_glenquist() : wordkit::WordGameMain(::games::glenquist::config()) {}

}  // namespace games::glenquist
