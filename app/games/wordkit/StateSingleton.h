#pragma once
// The `I` / `destory()` / `exists()` of a word game's state singleton: one
// instance per game class, made on first use and forgotten at teardown.
#include "rt/core/Object.h"

namespace games::wordkit {

template <class T>
class StateSingleton {
 public:
  static rt::Ref<T> I() {
    if (!slot()) slot() = rt::make<T>();
    return slot();
  }
  static void destory() { slot().reset(); }
  static bool exists() { return static_cast<bool>(slot()); }

 private:
  static rt::Ref<T>& slot() {
    static auto* s = new rt::Ref<T>();
    return *s;
  }
};

}  // namespace games::wordkit
