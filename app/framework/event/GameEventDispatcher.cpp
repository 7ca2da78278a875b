/*
 * Holds the shared bus in a function-local slot. Both send overloads end in the one that reads
 * that slot, and the event is dropped when it is empty.
 */
#include "framework/event/GameEventDispatcher.h"
#include "rt/core/Singletons.h"

#include <memory>

namespace framework::event {

namespace {
rt::Ref<GameEventDispatcher>& slot() {
  static auto* s = new rt::Ref<GameEventDispatcher>();
  return *s;
}
}  // namespace

rt::Ref<GameEventDispatcher> GameEventDispatcher::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<GameEventDispatcher>(); }, &GameEventDispatcher::destory);
}

GameEventDispatcher* GameEventDispatcher::peek() { return slot().get(); }

void GameEventDispatcher::destory() {
  // The local reference keeps the bus alive after the slot is emptied, so its listeners go while
  // peek() already returns null.
  rt::Ref<GameEventDispatcher> old = slot();
  slot().reset();
  if (old) old->removeAllEventListeners();
}

void GameEventDispatcher::send(const std::string& type, const rt::Value& data) {
  send(rt::make<GameEvent>(type, data));
}

void GameEventDispatcher::send(rt::Ref<GameEvent> e) {
  rt::Ref<GameEventDispatcher> bus = slot();
  if (bus) bus->dispatchEvent(e);
}

}  // namespace framework::event
