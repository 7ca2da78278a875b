#pragma once
#include "games/arithcover/SceneDifficult.h"
#include "games/zintar/Config.h"

namespace games::zintar {

// The bubble-and-cannon game's difficulty scene on "znt.scene_difficult" (b1 to b3).
class SceneDifficult : public arithcover::SceneDifficult {
 public:
  SceneDifficult() : arithcover::SceneDifficult(::games::zintar::cover()) {}
};

}  // namespace games::zintar
