#pragma once
// The games of the run, in the order it visits their buildings. Each entry is
// the game's building id, its root class, its own winning play (Win.h beside
// its tests: from the cover, just opened from the map, to the result on
// show) and the buttons that lead from that result back to the map.
#include <string>
#include <vector>

#include "frondel/Win.h"
#include "glenquist/Win.h"
#include "gorrimay/Win.h"
#include "hoddrim/Win.h"
#include "mizzard/Win.h"
#include "nubbick/Win.h"
#include "plinket/Win.h"
#include "quillop/Win.h"
#include "rt/host/HeadlessHost.h"
#include "skarnow/Win.h"
#include "tamberly/Win.h"
#include "vorpley/Win.h"
#include "wobbin/Win.h"
#include "zintar/Win.h"

namespace allgames {

struct Game {
  int id;                   // the building, and the game's id in the catalogue
  std::string root;         // the class of the game's root
  void (*win)(rt::host::HeadlessHost&, int& score);  // score: the one shared, -1 for none
  std::vector<std::string> back;  // tapped in turn from the result to the map
};

// The back button and the exit confirmation.
inline const std::vector<std::string> THROUGH_EXIT{"back_btn", "yes_btn"};
// The result's cover button, then the cover's back button and the exit confirmation.
inline const std::vector<std::string> THROUGH_COVER{"cover_btn", "back_btn", "yes_btn"};

inline const std::vector<Game>& games() {
  static const std::vector<Game> list{
      {1, "Kva_frondel", &frdtest::winFromCover, THROUGH_COVER},
      {2, "Kva_vorpley", &vrptest::winFromCover, THROUGH_EXIT},
      {3, "Kva_wobbin", &wbntest::winFromCover, THROUGH_COVER},
      {4, "Kva_zintar", &znttest::winFromCover, THROUGH_COVER},
      {5, "Kva_mizzard", &mzdtest::winFromCover, THROUGH_EXIT},
      {6, "Kva_nubbick", &nbktest::winFromCover, THROUGH_COVER},
      {7, "Kva_tamberly", &tmbtest::winFromCover, THROUGH_EXIT},
      {8, "Kva_quillop", &qlptest::winFromCover, THROUGH_EXIT},
      {9, "Kva_glenquist", &glqtest::winFromCover, THROUGH_EXIT},
      {10, "Kva_gorrimay", &grmtest::winFromCover, THROUGH_EXIT},
      {11, "Kva_hoddrim", &hdmtest::winFromCover, THROUGH_COVER},
      {12, "Kva_skarnow", &skntest::winFromCover, THROUGH_EXIT},
      {13, "Kva_plinket", &plktest::winFromCover, THROUGH_EXIT},
  };
  return list;
}

}  // namespace allgames
