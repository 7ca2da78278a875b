/*
 * Keeps the one shared bus, made on first use, and wraps each sent type and payload in a new
 * MyEvent.
 */
#include "shell/com/event/MyEventDispatcher.h"
#include "rt/core/Singletons.h"

#include <memory>

namespace shell::com::event {

namespace {
rt::Ref<MyEventDispatcher>& slot() {
  static rt::Ref<MyEventDispatcher> s;
  return s;
}
}  // namespace

MyEventDispatcher& MyEventDispatcher::I() {
  return *rt::singletons::own(
      slot(), [] { return rt::make<MyEventDispatcher>(); }, &MyEventDispatcher::reset, 0);
}

void MyEventDispatcher::send(const std::string& type, const rt::Value& data) {
  dispatchEvent(rt::make<MyEvent>(type, data));
}

void MyEventDispatcher::reset() {
  // Another holder of a reference could keep the bus alive, so its listeners are dropped
  // explicitly.
  if (slot()) slot()->removeAllEventListeners();
  slot().reset();
}

}  // namespace shell::com::event
