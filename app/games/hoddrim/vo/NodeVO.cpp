/*
 * Defines the destructor where Grid is a complete type, as the header only declares it.
 */
#include "games/hoddrim/vo/NodeVO.h"

#include "games/hoddrim/display/Grid.h"

namespace games::hoddrim::vo {

NodeVO::NodeVO(int row, int col, int type, rt::Point position) : row(row), col(col), type(type), position(position) {}

NodeVO::~NodeVO() = default;

}  // namespace games::hoddrim::vo
