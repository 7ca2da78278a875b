/*
 * Supplies pooled bones, questions at the chosen difficulty and score changes.
 */
#include "games/wobbin/GameSingleton.h"

#include "framework/utils/GameObjectPool.h"
#include "games/wobbin/Bone.h"

namespace games::wobbin {

// difficult and win keep their values.
void GameSingleton::reset() {
  gameScore = 0;
  rightCount = 0;
  wrongCount = 0;
}

rt::Ref<Bone> GameSingleton::getBone() { return framework::utils::GameObjectPool::getObject<Bone>(); }

QueVO GameSingleton::randQuestion() const { return queUtil_.randQuestion(difficult); }

// At difficulty 3 a right answer gives 30 and a wrong one -15.
int GameSingleton::scoreChange(bool right, int d) { return (right ? addScoreCount : subScoreCount) * d; }

}  // namespace games::wobbin
