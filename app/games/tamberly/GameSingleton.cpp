/*
 * Starts the word state on the configured default book and hands out cards from the shared pools.
 */
#include "games/tamberly/GameSingleton.h"

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/GameObjectPoor2.h"
#include "games/tamberly/Card.h"
#include "games/tamberly/CardBoth.h"
#include "games/tamberly/Config.h"

namespace games::tamberly {

GameSingleton::GameSingleton() : wordkit::WordState(config().defaultBook) {}

rt::Ref<Card> GameSingleton::getCard(int type) {
  // Any type but CN becomes EN, so pool key, skin name and constructor argument agree.
  int t = type == Card::CN ? Card::CN : Card::EN;
  return framework::utils::GameObjectPoor2::getObject<Card>(rt::Value(t), std::string(Card::skinOf(t)), t);
}

rt::Ref<CardBoth> GameSingleton::getCardBoth() { return framework::utils::GameObjectPool::getObject<CardBoth>(); }

}  // namespace games::tamberly
