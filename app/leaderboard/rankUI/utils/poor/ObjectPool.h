#pragma once
// Free lists of reusable objects, one LIFO stack per exact class. Nothing is
// reset going in or out, and an object returned twice stands there twice.
// Each Tag is a registry of its own (the front end's pools, the transport's
// timer pool); a registry ends with the app.
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "rt/core/Object.h"
#include "rt/core/Singletons.h"

namespace leaderboard::rankUI::utils::poor {

// Makes a T from 0 to 10 constructor arguments; null for more.
template <class T, class... A>
rt::Ref<T> construct(A&&... args) {
  if constexpr (sizeof...(A) > 10) {
    return rt::Ref<T>();
  } else {
    return rt::make<T>(std::forward<A>(args)...);
  }
}

template <class Tag>
class BasicObjectPool {
 public:
  using Table = std::map<std::type_index, std::vector<rt::Ref<rt::Object>>>;

  // The object returned last to T's stack, else a new T built from the arguments.
  template <class T, class... A>
  static rt::Ref<T> getObject(A&&... args) {
    auto& stack = table()[std::type_index(typeid(T))];
    if (!stack.empty()) {
      rt::Ref<rt::Object> o = std::move(stack.back());
      stack.pop_back();
      return rt::Ref<T>(static_cast<T*>(o.get()));
    }
    return construct<T>(std::forward<A>(args)...);
  }
  // Onto the stack of the object's own class (never a base class).
  static void disposeObject(rt::Object* object) {
    if (object) table()[std::type_index(typeid(*object))].push_back(rt::Ref<rt::Object>(object));
  }
  // Onto the stack of T.
  template <class T>
  static void disposeObject(rt::Object* object) {
    if (object) table()[std::type_index(typeid(T))].push_back(rt::Ref<rt::Object>(object));
  }
  template <class T>
  static std::size_t count() {
    auto& t = table();
    auto it = t.find(std::type_index(typeid(T)));
    return it == t.end() ? 0 : it->second.size();
  }
  static void clear() { slot().reset(); }

 private:
  static std::unique_ptr<Table>& slot() {
    static auto* s = new std::unique_ptr<Table>();
    return *s;
  }
  static Table& table() {
    return *rt::singletons::own(slot(), [] { return std::make_unique<Table>(); }, &BasicObjectPool::clear, 0);
  }
};

struct FrontEndPools;
using ObjectPool = BasicObjectPool<FrontEndPools>;

}  // namespace leaderboard::rankUI::utils::poor
