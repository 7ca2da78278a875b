#pragma once
#include "games/arithcover/BoxDifficult.h"
#include "games/wobbin/Config.h"

namespace games::wobbin {

// The falling-bones game's difficulty box on "wbn.box_difficult" (item1 to item3, go_btn).
class BoxDifficult : public arithcover::BoxDifficult {
 public:
  BoxDifficult() : arithcover::BoxDifficult(::games::wobbin::cover()) {}
};

}  // namespace games::wobbin
