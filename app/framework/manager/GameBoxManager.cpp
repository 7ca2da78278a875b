#include "framework/manager/GameBoxManager.h"

namespace framework::manager {

namespace {
rt::Ref<GameBoxManager>& slot() {
  static auto* s = new rt::Ref<GameBoxManager>();
  return *s;
}
}  // namespace

rt::Ref<GameBoxManager> GameBoxManager::I() {
  if (!slot()) slot() = rt::make<GameBoxManager>();
  return slot();
}

void GameBoxManager::destory() {
  rt::Ref<GameBoxManager> m = std::move(slot());
  slot().reset();
  if (m) m->teardown();
}

void GameBoxManager::teardown() {
  if (gameBox) {
    rt::Ref<display::gameBox::GameBox> b = std::move(gameBox);
    b->destory();
  }
  if (content && content->parent()) content->parent()->removeChild(content.get());
  content.reset();
}

}  // namespace framework::manager
