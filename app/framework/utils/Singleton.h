#pragma once
// The `I()` / `destory()` / `exists()` of a game's state singleton: one instance per
// class, made on first use and forgotten when the game tears down.
#include "rt/core/Object.h"

namespace framework::utils {

template <class T>
class Singleton {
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

}  // namespace framework::utils
