/*
 * Supplies the play with pooled fish and bullets and with the words the fish carry. wordList must
 * be filled before reset(), which hands it to the question creator.
 */
#include "games/skarnow/GameSingleton.h"

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/GameObjectPoor2.h"
#include "framework/utils/MyMaths.h"
#include "games/skarnow/Bullet.h"
#include "games/skarnow/Config.h"
#include "games/skarnow/Fish.h"

namespace games::skarnow {

GameSingleton::GameSingleton() : wordkit::WordState(config().defaultBook) {}

void GameSingleton::reset() {
  gameScore = 0;
  queCreator->init(wordList);
}

rt::Ref<Fish> GameSingleton::getFish(int kind) {
  // The kind is both the pool key and the constructor argument, so a reused fish comes from its
  // own kind's stock.
  return framework::utils::GameObjectPoor2::getObject<Fish>(rt::Value(kind), std::string(Fish::kind(kind).skin), kind);
}

rt::Ref<Bullet> GameSingleton::getBullet() { return framework::utils::GameObjectPool::getObject<Bullet>(); }

rt::Ref<wordkit::word::WordVO> GameSingleton::randQue(const rt::Ref<wordkit::word::WordVO>& asked) {
  using framework::utils::MyMaths;
  // Returning here also keeps size() - 1 below from wrapping around on an empty list.
  if (wordList.empty()) return asked;
  auto i = static_cast<std::size_t>(MyMaths::getRandom(0, static_cast<double>(wordList.size() - 1), true));
  rt::Ref<wordkit::word::WordVO> w = wordList[i];
  // The draw above can hit the asked word too, so it can turn up more often than this chance alone
  // gives.
  if (asked && MyMaths::probability(rightPer)) w = asked;
  return w;
}

}  // namespace games::skarnow
