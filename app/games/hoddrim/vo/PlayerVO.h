#pragma once
// One participant of the race: its figure, who plays it, the turns it still
// sits out and its piece on the board.
#include "rt/core/Object.h"

namespace games::hoddrim::display {
class Player;
}

namespace games::hoddrim::vo {

class PlayerVO : public rt::Object {
 public:
  static constexpr int TYPE_PLAYER = 1;
  static constexpr int TYPE_PC = 2;

  PlayerVO(int id, int type);
  ~PlayerVO() override;

  int id;
  int type;
  int stopCount = 0;
  rt::Ref<display::Player> player;
};

}  // namespace games::hoddrim::vo
