#pragma once
// The entry class of each game of the catalogue (game type 2, ids 1 to 13).
// Only these built-in classes are ever made; a game is never found by its
// job path or read from a file.
#include <functional>
#include <map>
#include <utility>

#include "rt/display/DisplayObject.h"

namespace shell::com::manager {

class GameEntryTable {
 public:
  // Makes a new game root (a display object that implements kva::IKvaGame).
  using Maker = std::function<rt::Ref<rt::DisplayObject>()>;
  using Table = std::map<std::pair<int, int>, Maker>;
  // The built-in table: one line per game that is part of the app.
  static Table entries();
};

}  // namespace shell::com::manager
