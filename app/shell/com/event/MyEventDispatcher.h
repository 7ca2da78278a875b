#pragma once
// The shell event bus: synchronous, higher priority first, then the order of
// registration. Member-function listeners have identity, so adding one twice
// is a no-op and removing it works.
#include <string>

#include "rt/events/EventDispatcher.h"
#include "shell/com/event/MyEvent.h"

namespace shell::com::event {

class MyEventDispatcher : public rt::EventDispatcher {
 public:
  static MyEventDispatcher& I();
  // Sends a MyEvent of that type carrying data.
  void send(const std::string& type, const rt::Value& data = {});
  // Tests: drop the bus and its listeners.
  static void reset();
};

}  // namespace shell::com::event
