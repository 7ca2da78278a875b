/*
 * Passes this game's config to the shared word game base.
 */
#include "games/skarnow/Kva_skarnow.h"

#include "games/skarnow/Config.h"

namespace games::skarnow {

Kva_skarnow::Kva_skarnow() : wordkit::WordGameMain(::games::skarnow::config()) {}

}  // namespace games::skarnow
