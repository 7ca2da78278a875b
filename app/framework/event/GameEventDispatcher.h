#pragma once
// The game event bus: one plain dispatcher per running game.
#include <string>

#include "framework/event/GameEvent.h"
#include "rt/events/EventDispatcher.h"

namespace framework::event {

class GameEventDispatcher : public rt::EventDispatcher {
 public:
  // The bus, created on first access.
  static rt::Ref<GameEventDispatcher> I();
  // Forgets the bus and every listener on it; the next I() makes a fresh one.
  static void destory();
  // The bus if it exists; never creates one (removing listeners needs no new bus).
  static GameEventDispatcher* peek();
  // Sends on the bus when there is one. A bus that does not exist yet would
  // be fresh and empty, so nobody could hear the event: nothing is made.
  static void send(const std::string& type, const rt::Value& data = rt::Value());
  static void send(rt::Ref<GameEvent> e);
};

}  // namespace framework::event
