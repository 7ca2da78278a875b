#pragma once
// The games of the run, in the order it visits their buildings. Each entry is
// the game's building id, its root class, its own winning play (Win.h beside
// its tests: from the cover, just opened from the map, to the result on
// show) and the buttons that lead from that result back to the map.
#include <string>
#include <vector>

#include "glenquist/Win.h"
#include "gorrimay/Win.h"
#include "hoddrim/Win.h"
#include "mizzard/Win.h"
#include "nubbick/Win.h"
#include "plinket/Win.h"
#include "QuillopWin.h"
#include "rt/host/HeadlessHost.h"
#include "skarnow/Win.h"
#include "tamberly/Win.h"
#include "vorpley/Win.h"
#include "zintar/Win.h"

namespace allgames {

struct Game {
  int id;                   // the building, and the game's id in the catalogue
  std::string root;         // the class of the game's root
  void (*win)(rt::host::HeadlessHost&, int& score);  // score: the one shared, -1 for none
  std::vector<std::string> back;  // tapped in turn from the result to the map
};

// From an end scene: its back button and the exit confirmation.
inline const std::vector<std::string> FROM_END_SCENE{"back_btn", "yes_btn"};
// From an end box: to the cover, its back button and the exit confirmation.
inline const std::vector<std::string> FROM_END_BOX{"cover_btn", "back_btn", "yes_btn"};

inline const std::vector<Game>& games() {
  static const std::vector<Game> list{
      {2, "Kva_vorpley", &vrptest::winFromCover, FROM_END_SCENE},
      {4, "Kva_zintar", &znttest::winFromCover, FROM_END_BOX},
      {5, "Kva_mizzard", &mzdtest::winFromCover, FROM_END_SCENE},
      {6, "Kva_nubbick", &nbktest::winFromCover, FROM_END_BOX},
      {7, "Kva_tamberly", &tmbtest::winFromCover, FROM_END_SCENE},
      {8, "Kva_quillop", &qlptest::winFromCover, FROM_END_SCENE},
      {9, "Kva_glenquist", &glqtest::winFromCover, FROM_END_SCENE},
      {10, "Kva_gorrimay", &grmtest::winFromCover, FROM_END_SCENE},
      {11, "Kva_hoddrim", &hdmtest::winFromCover, FROM_END_BOX},
      {12, "Kva_skarnow", &skntest::winFromCover, FROM_END_SCENE},
      {13, "Kva_plinket", &plktest::winFromCover, FROM_END_SCENE},
  };
  return list;
}

}  // namespace allgames
