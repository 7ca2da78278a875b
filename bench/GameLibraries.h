#pragma once
// The asset libraries of one game: the folders of assets/ that its line in
// the game registry (app/games/registry.cmake) names.
#include <sstream>
#include <string>

#include "games/GameList.h"
#include "rt/assets/Library.h"

namespace bench {

// False when a folder does not load, or no game has that title.
inline bool loadGameLibraries(const std::string& title) {
  std::string folders;
#define BENCH_GAME(id, name, prefix, root, assets) \
  if (title == #name) folders = assets;
  KELVARA_GAMES(BENCH_GAME)
#undef BENCH_GAME
  if (folders.empty()) return false;
  std::istringstream in(folders);
  for (std::string folder; in >> folder;)
    if (!rt::assets::Library::loadAll(std::string(KELVARA_SOURCE_ROOT) + "/assets/" + folder)) return false;
  return true;
}

}  // namespace bench
