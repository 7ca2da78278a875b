#pragma once
// Free lists by exact class (never a base class), one table per Tag, that
// live as long as the app: a table ends with the app's other singletons.
// Nothing is tested or reset on the way in or out; an object returned twice
// stands there twice. The leaderboard's pools are this kit under their own
// names; the shell's ObjectPool keeps its table here and adds its own rule.
#include <cstddef>
#include <memory>
#include <typeindex>
#include <utility>

#include "poolkit/FreeLists.h"
#include "rt/core/Singletons.h"

namespace poolkit {

// A new T made with 0 to MAX_ARGUMENTS constructor arguments; null with more.
template <class T, class... A>
rt::Ref<T> construct(A&&... args) {
  if constexpr (sizeof...(A) > MAX_ARGUMENTS) {
    return rt::Ref<T>();
  } else {
    return rt::make<T>(std::forward<A>(args)...);
  }
}

template <class Tag>
class ClassPool {
 public:
  using Table = FreeLists<std::type_index>;

  // The object returned last to T's stack, else a new T built from the arguments.
  template <class T, class... A>
  static rt::Ref<T> getObject(A&&... args) {
    if (rt::Ref<rt::Object> o = table().take(std::type_index(typeid(T)))) return rt::Ref<T>(static_cast<T*>(o.get()));
    return construct<T>(std::forward<A>(args)...);
  }
  // Onto the stack of the object's own class.
  static void disposeObject(rt::Object* object) {
    if (object) table().push(std::type_index(typeid(*object)), rt::Ref<rt::Object>(object));
  }
  // Onto the stack of T.
  template <class T>
  static void disposeObject(rt::Object* object) {
    if (object) table().push(std::type_index(typeid(T)), rt::Ref<rt::Object>(object));
  }
  template <class T>
  static std::size_t count() {
    return table().size(std::type_index(typeid(T)));
  }
  // Forgets every free list at once.
  static void clear() { slot().reset(); }
  static Table& table() {
    return *rt::singletons::own(
        slot(), [] { return std::make_unique<Table>(); }, &ClassPool::clear, 0);
  }

 private:
  static std::unique_ptr<Table>& slot() {
    static auto* s = new std::unique_ptr<Table>();
    return *s;
  }
};

}  // namespace poolkit
