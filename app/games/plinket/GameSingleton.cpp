#include "games/plinket/GameSingleton.h"

#include "games/plinket/Config.h"

namespace games::plinket {

namespace {
rt::Ref<GameSingleton>& slot() {
  static auto* s = new rt::Ref<GameSingleton>();
  return *s;
}
}  // namespace

GameSingleton::GameSingleton() : wordkit::SentenceState(config().defaultBook) {}

rt::Ref<GameSingleton> GameSingleton::I() {
  if (!slot()) slot() = rt::make<GameSingleton>();
  return slot();
}

void GameSingleton::destory() { slot().reset(); }
bool GameSingleton::exists() { return static_cast<bool>(slot()); }

}  // namespace games::plinket
