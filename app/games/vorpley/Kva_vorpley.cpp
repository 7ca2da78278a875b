#include "games/vorpley/Kva_vorpley.h"

#include "games/vorpley/Config.h"
#include "games/vorpley/ImportLib.h"

namespace games::vorpley {

Kva_vorpley::Kva_vorpley() : wordkit::WordGameMain(::games::vorpley::config()) {}

void Kva_vorpley::importSound() {
  // The letter tiles, icons and sounds are named by the game's own list.
  ImportLib lib;
  (void)lib;
}

}  // namespace games::vorpley
