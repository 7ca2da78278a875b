#pragma once
#include "games/frondel/BoxResult.h"

namespace games::frondel {

// The result of a lost play on "frd.box_lose": no score, no share overlay.
class BoxLose : public BoxResult {
 public:
  BoxLose() : BoxResult("frd.box_lose") {}
};

}  // namespace games::frondel
