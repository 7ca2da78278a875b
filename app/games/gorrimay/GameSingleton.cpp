/*
 * Holds the launch's state and hands out pigs and wings from pools; reset prepares a play by
 * clearing the score and reshuffling wordList in place.
 */
#include "games/gorrimay/GameSingleton.h"

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/GameObjectPoor2.h"
#include "framework/utils/MyMaths.h"
#include "games/gorrimay/Config.h"
#include "games/gorrimay/Pig.h"
#include "games/gorrimay/Wing.h"

namespace games::gorrimay {

GameSingleton::GameSingleton() : wordkit::CharacterState(config().defaultBook) {}

void GameSingleton::reset() {
  gameScore = 0;
  wordList = framework::utils::MyMaths::randomAry(wordList);
}

rt::Ref<Pig> GameSingleton::getPig() { return framework::utils::GameObjectPool::getObject<Pig>(); }

rt::Ref<Wing> GameSingleton::getWing(int kind) {
  // kind serves as pool key, skin choice and constructor argument, so a reused wing always matches
  // the kind asked for.
  return framework::utils::GameObjectPoor2::getObject<Wing>(rt::Value(kind), Wing::skinOf(kind), kind);
}

}  // namespace games::gorrimay
