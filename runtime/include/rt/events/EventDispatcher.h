#pragma once
// Listener registry and three-phase dispatch.
// Listener ids are 64-bit and never reused. The member-function form has
// identity (type, object, method, phase): adding it twice is a no-op.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "rt/core/Object.h"
#include "rt/events/Event.h"

namespace rt {

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher : public Object {
 public:
  EventDispatcher();
  ~EventDispatcher() override;

  ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false, int priority = 0);

  // Member-function listener. The handler may take Event& or any subclass;
  // events of another class are not passed to it.
  template <class C, class E>
  ListenerId addEventListener(const std::string& type, C* obj, void (C::*m)(E&), bool useCapture = false,
                              int priority = 0) {
    static_assert(std::is_base_of_v<Event, E>);
    Key k = keyOf(obj, m);
    if (ListenerId id = findKeyed(type, useCapture, k)) return id;
    Listener fn = makeMember(obj, m);
    return add(type, std::move(fn), useCapture, priority, &k);
  }
  template <class C, class E>
  void removeEventListener(const std::string& type, C* obj, void (C::*m)(E&), bool useCapture = false) {
    Key k = keyOf(obj, m);
    if (ListenerId id = findKeyed(type, useCapture, k)) removeEventListener(id);
  }
  void removeEventListener(ListenerId id);
  void removeEventListeners(const std::string& type);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;
  // True when this object or an ancestor on the event path listens to type.
  bool willTrigger(const std::string& type) const;

  // Synchronous: returns after every listener ran; false when the default was prevented.
  bool dispatchEvent(Ref<Event> e);
  bool dispatchEvent(const std::string& type, bool bubbles = false);
  // Only this object's own listeners, no capture or bubble phase: broadcast
  // events such as the per-frame enterFrame.
  bool dispatchAtTarget(Ref<Event> e) {
    if (!e) return true;
    Ref<EventDispatcher> self(this);
    e->target_ = this;
    e->stopped_ = e->stoppedNow_ = false;
    e->phase_ = EventPhase::AtTarget;
    invoke(*e, false);
    e->phase_ = EventPhase::None;
    e->currentTarget_ = nullptr;
    return !e->prevented_;
  }

  // The next object up the event path (the display parent for display objects).
  virtual EventDispatcher* eventParent() const { return nullptr; }

 protected:
  // Called when the first listener of a type is added or the last removed.
  virtual void listenersChanged(const std::string& type, bool present);

 private:
  struct Key {
    const void* obj = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool set = false;
    bool operator==(const Key& o) const { return set && o.set && obj == o.obj && method == o.method; }
  };
  struct Entry {
    ListenerId id;
    std::string type;
    bool capture;
    int priority;
    Listener fn;
    Key key;
    bool removed = false;
    std::uint64_t scope = 0;
  };

  template <class C, class E>
  static Key keyOf(C* obj, void (C::*m)(E&)) {
    Key k;
    k.obj = obj;
    k.set = true;
    static_assert(sizeof(m) <= sizeof(k.method));
    std::memcpy(k.method.data(), &m, sizeof(m));
    return k;
  }
  template <class C, class E>
  static Listener makeMember(C* obj, void (C::*m)(E&)) {
    if constexpr (std::is_base_of_v<Object, C>) {
      Weak<C> w(obj);
      return [w, m](Event& e) {
        Ref<C> o = w.lock();
        if (!o) return;
        if constexpr (std::is_same_v<E, Event>) ((*o).*m)(e);
        else if (auto* s = dynamic_cast<E*>(&e)) ((*o).*m)(*s);
      };
    } else {
      return [obj, m](Event& e) {
        if constexpr (std::is_same_v<E, Event>) (obj->*m)(e);
        else if (auto* s = dynamic_cast<E*>(&e)) (obj->*m)(*s);
      };
    }
  }
  ListenerId findKeyed(const std::string& type, bool capture, const Key& k) const;
  ListenerId add(const std::string& type, Listener fn, bool capture, int priority, const Key* k);
  void invoke(Event& e, bool capturePhase);
  void compact();

  std::vector<Entry*> entries_;  // sorted by priority (high first), then order of adding
  int dispatching_ = 0;
  bool needsCompact_ = false;
};

}  // namespace rt
