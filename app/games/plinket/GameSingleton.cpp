/*
 * Starts the sentence state from the configured default book and hands out pooled clouds and
 * bridges.
 */
#include "games/plinket/GameSingleton.h"

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/MyMaths.h"
#include "games/plinket/Bridge.h"
#include "games/plinket/Cloud.h"
#include "games/plinket/Config.h"

namespace games::plinket {

GameSingleton::GameSingleton() : wordkit::SentenceState(config().defaultBook) {}

void GameSingleton::reset() {
  gameScore = 0;
  win = false;
  // Reorders the sentences already in wordList and loads none, so the list must be filled first.
  wordList = framework::utils::MyMaths::randomAry(wordList);
}

// A pooled cloud may have been used before; init must set it up again.
rt::Ref<Cloud> GameSingleton::getClound() { return framework::utils::GameObjectPool::getObject<Cloud>(); }

rt::Ref<Bridge> GameSingleton::getBridge() { return framework::utils::GameObjectPool::getObject<Bridge>(); }

}  // namespace games::plinket
