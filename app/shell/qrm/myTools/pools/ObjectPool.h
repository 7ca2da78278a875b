#pragma once
// The shell pool: one free list per exact class, last in first out. Objects
// come back exactly as they were handed in; one object is held at most once.
#include <map>
#include <typeindex>
#include <vector>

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

 private:
  static std::map<std::type_index, std::vector<rt::Ref<rt::Object>>>& table();
};

}  // namespace shell::qrm::myTools::pools
