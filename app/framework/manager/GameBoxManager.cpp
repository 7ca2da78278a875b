/*
 * Owns the game box and its layer through public fields that other code fills in; there are no bus
 * listeners, so teardown only releases these two.
 */
#include "framework/manager/GameBoxManager.h"
#include "rt/core/Singletons.h"

#include <memory>

namespace framework::manager {

namespace {
rt::Ref<GameBoxManager>& slot() {
  static auto* s = new rt::Ref<GameBoxManager>();
  return *s;
}
}  // namespace

rt::Ref<GameBoxManager> GameBoxManager::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<GameBoxManager>(); }, &GameBoxManager::destory);
}

void GameBoxManager::destory() {
  rt::Ref<GameBoxManager> m = std::move(slot());
  slot().reset();
  if (m) m->teardown();
}

void GameBoxManager::teardown() {
  if (gameBox) {
    // Moved to a local first, so the box stays alive until its own destory() has returned.
    rt::Ref<display::gameBox::GameBox> b = std::move(gameBox);
    b->destory();
  }
  if (content && content->parent()) content->parent()->removeChild(content.get());
  content.reset();
}

}  // namespace framework::manager
