#pragma once
// The running race: the turn order and the chosen board.
#include <vector>

#include "framework/utils/Singleton.h"
#include "games/hoddrim/vo/MapVO.h"
#include "games/hoddrim/vo/PlayerVO.h"

namespace games::hoddrim::vo {

class GameVO : public rt::Object, public framework::utils::Singleton<GameVO> {
 public:
  std::vector<rt::Ref<PlayerVO>> playerList;
  rt::Ref<MapVO> mapVO;
};

}  // namespace games::hoddrim::vo
