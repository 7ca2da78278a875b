#pragma once
// The `I()` / `destory()` / `exists()` of a game's state singleton: one instance per
// class, made on first use and ended with the running game's scope at the latest.
#include "rt/core/Object.h"
#include "rt/core/Singletons.h"

namespace framework::utils {

template <class T>
class Singleton {
 public:
  static rt::Ref<T> I() {
    return rt::singletons::own(
        slot(), [] { return rt::make<T>(); }, &Singleton::destory);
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
