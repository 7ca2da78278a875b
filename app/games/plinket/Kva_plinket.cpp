/*
 * Binds the word-kit main to this game's config and adds no behaviour.
 */
#include "games/plinket/Kva_plinket.h"

#include "games/plinket/Config.h"

namespace games::plinket {

Kva_plinket::Kva_plinket() : wordkit::WordGameMain(::games::plinket::config()) {}

}  // namespace games::plinket
