#pragma once
// The shell pool: one free list per exact class, last in first out, for the
// app's lifetime; objects come back exactly as they were handed in. Its table
// is the pool kit's (poolkit/ClassPool.h, as the leaderboard's pools); unlike
// those, a class is a runtime value (Class, made with a skin argument) and an
// object held already, under any class, is not pushed again.
#include <cstddef>
#include <typeindex>

#include "shell/qrm/myTools/pools/Class.h"

namespace shell::qrm::myTools::pools {

class ObjectPool {
 public:
  // The object of cls handed back last (args ignored), else a new one.
  static rt::Ref<rt::Object> getObject(const Class& cls, const Args& args = {});
  template <class T>
  static rt::Ref<T> get(const Args& args = {}) {
    return rt::cast<T>(getObject(Class::of<T>(), args));
  }
  // Onto the free list of cls, or of the object's own exact class. An object
  // already held is not pushed again.
  static void disposeObject(rt::Object* object, const Class* cls = nullptr);
  static std::size_t size(std::type_index type);
  static bool holds(const rt::Object* object);
  // Tests only: forget every free list.
  static void reset();
};

}  // namespace shell::qrm::myTools::pools
