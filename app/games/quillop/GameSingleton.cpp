/*
 * Draws the grid's cells and answer tiles from GameObjectPool, here where both piece types are
 * complete and not just forward-declared.
 */
#include "games/quillop/GameSingleton.h"

#include "framework/utils/GameObjectPool.h"
#include "games/quillop/display/GripAns.h"
#include "games/quillop/display/GripQue.h"

namespace games::quillop {

using framework::utils::GameObjectPool;

rt::Ref<display::GripQue> GameSingleton::getQue() { return GameObjectPool::getObject<display::GripQue>(); }

rt::Ref<display::GripAns> GameSingleton::getAns() { return GameObjectPool::getObject<display::GripAns>(); }

}  // namespace games::quillop
