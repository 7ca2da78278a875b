/*
 * Hands out pooled numbers and pictures, and applies the difficulty to questions and score
 * changes.
 */
#include "games/frondel/GameSingleton.h"

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/GameObjectPoor2.h"
#include "games/frondel/Picture.h"
#include "games/frondel/WordItem.h"

namespace games::frondel {

rt::Ref<WordItem> GameSingleton::getWordItem() { return framework::utils::GameObjectPool::getObject<WordItem>(); }

rt::Ref<Picture> GameSingleton::getPicture(int id) {
  // This key must match the one Picture::dispose() returns the picture under.
  return framework::utils::GameObjectPoor2::getObject<Picture>(rt::Value(id), id);
}

QueVO GameSingleton::randQuestion() const { return queUtil_.randQuestion(difficult); }

// At difficulty 3 a right answer gives 10 * 3 = 30, a wrong one -5 * 3 = -15.
int GameSingleton::scoreChange(bool right, int d) { return (right ? addScoreCount : subScoreCount) * d; }

}  // namespace games::frondel
