#pragma once
// The listeners one object registered, on any dispatchers (the game bus, the
// stage, skins and their children), so that its teardown removes them all at
// once instead of listing each again. Member-function listeners only: like
// the runtime's, they have identity, so remove() finds the one add() made.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "rt/events/EventDispatcher.h"

namespace framework::utils {

class Listeners {
 public:
  Listeners() = default;
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;
  ~Listeners() { removeAll(); }

  // target->addEventListener(type, obj, m, ...), remembered. A null target adds nothing.
  template <class C, class E>
  rt::ListenerId add(rt::EventDispatcher* target, const std::string& type, C* obj, void (C::*m)(E&),
                     bool useCapture = false, int priority = 0) {
    if (!target) return 0;
    rt::ListenerId id = target->addEventListener(type, obj, m, useCapture, priority);
    keep({target, id, type, useCapture, keyOf(obj, m)});
    return id;
  }
  // target->removeEventListener(type, obj, m, ...), forgotten.
  template <class C, class E>
  void remove(rt::EventDispatcher* target, const std::string& type, C* obj, void (C::*m)(E&), bool useCapture = false) {
    if (!target) return;
    forget(target, type, useCapture, keyOf(obj, m));
    target->removeEventListener(type, obj, m, useCapture);
  }
  // Removes every remembered listener whose dispatcher still exists.
  void removeAll();
  // How many are remembered.
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::array<unsigned char, 3 * sizeof(void*)>;
  struct Entry {
    rt::Weak<rt::EventDispatcher> target;
    rt::ListenerId id;
    std::string type;
    bool capture;
    Key key;
  };
  template <class C, class E>
  static Key keyOf(C* obj, void (C::*m)(E&)) {
    static_assert(sizeof(obj) + sizeof(m) <= sizeof(Key));
    Key k{};
    const void* o = obj;
    std::memcpy(k.data(), &o, sizeof(o));
    std::memcpy(k.data() + sizeof(o), &m, sizeof(m));
    return k;
  }
  void keep(Entry e);
  void forget(const rt::EventDispatcher* target, const std::string& type, bool capture, const Key& key);
  std::vector<Entry> entries_;
};

}  // namespace framework::utils
