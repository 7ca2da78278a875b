#pragma once
#include "games/arithcover/BoxDifficult.h"
#include "games/frondel/Config.h"

namespace games::frondel {

// The magnifier hunt's difficulty box on "frd.box_difficult" (item1 to item3, go_btn).
class BoxDifficult : public arithcover::BoxDifficult {
 public:
  BoxDifficult() : arithcover::BoxDifficult(::games::frondel::cover()) {}
};

}  // namespace games::frondel
