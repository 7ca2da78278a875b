#pragma once
// The games of the run, in the order it visits their buildings: every game of
// the game registry (games/GameList.h). Each entry is the game's building id,
// its root class, its own winning play (<title>/Win.h beside its tests: from
// the cover, just opened from the map, to the result on show) and the buttons
// that lead from that result back to the map.
#include <string>
#include <vector>

#include "GameWins.h"
#include "games/GameList.h"
#include "rt/host/HeadlessHost.h"

namespace allgames {

struct Game {
  int id;                                            // the building, and the game's id in the catalogue
  std::string root;                                  // the class of the game's root
  void (*win)(rt::host::HeadlessHost&, int& score);  // score: the one shared, -1 for none
  std::vector<std::string> back;                     // tapped in turn from the result to the map
};

inline const std::vector<Game>& games() {
  static const std::vector<Game> list{
#define ALLGAMES_GAME(id, title, prefix, root, assets) \
  {id, #root, &prefix##test::winFromCover, prefix##test::BACK_TO_MAP},
      KELVARA_GAMES(ALLGAMES_GAME)
#undef ALLGAMES_GAME
  };
  return list;
}

}  // namespace allgames
