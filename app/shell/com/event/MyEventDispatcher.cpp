#include "shell/com/event/MyEventDispatcher.h"

namespace shell::com::event {

namespace {
rt::Ref<MyEventDispatcher>& slot() {
  static rt::Ref<MyEventDispatcher> s;
  return s;
}
}  // namespace

MyEventDispatcher& MyEventDispatcher::I() {
  if (!slot()) slot() = rt::make<MyEventDispatcher>();
  return *slot();
}

void MyEventDispatcher::send(const std::string& type, const rt::Value& data) {
  dispatchEvent(rt::make<MyEvent>(type, data));
}

void MyEventDispatcher::reset() {
  if (slot()) slot()->removeAllEventListeners();
  slot().reset();
}

}  // namespace shell::com::event
