/*
 * Defines the destructor where Player is complete; the header only declares it.
 */
#include "games/hoddrim/vo/PlayerVO.h"

#include "games/hoddrim/display/Player.h"

namespace games::hoddrim::vo {

PlayerVO::PlayerVO(int id, int type) : id(id), type(type) {}
PlayerVO::~PlayerVO() = default;

}  // namespace games::hoddrim::vo
