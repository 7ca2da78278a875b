#include "games/glenquist/GameSingleton.h"

#include "games/glenquist/Config.h"

namespace games::glenquist {

namespace {
rt::Ref<GameSingleton>& slot() {
  static auto* s = new rt::Ref<GameSingleton>();
  return *s;
}
}  // namespace

GameSingleton::GameSingleton() : wordkit::WordState(config().defaultBook) {}

rt::Ref<GameSingleton> GameSingleton::I() {
  if (!slot()) slot() = rt::make<GameSingleton>();
  return slot();
}

void GameSingleton::destory() { slot().reset(); }
bool GameSingleton::exists() { return static_cast<bool>(slot()); }

}  // namespace games::glenquist
