/*
 * Resets the score and pause flag, draws questions at the stored difficulty, hands out pooled
 * shells and computes score changes; reset() leaves difficulty and win alone.
 */
#include "games/zintar/GameSingleton.h"

#include "framework/utils/GameObjectPool.h"
#include "games/zintar/Bullet.h"

namespace games::zintar {

void GameSingleton::reset() {
  gameScore = 0;
  pause = false;
}

rt::Ref<Bullet> GameSingleton::getBullet() { return framework::utils::GameObjectPool::getObject<Bullet>(); }

QueVO GameSingleton::randQuestion() const { return queUtil_.randQuestion(difficulty); }

int GameSingleton::scoreChange(bool right, int d) { return (right ? addScoreCount : subScoreCount) * d; }

}  // namespace games::zintar
