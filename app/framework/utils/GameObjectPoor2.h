#pragma once
// Free objects by class and variant id: key = qualified class name, then
// "%" and the id's text form when an id is given (3 and "3" share a stack).
// A table of its own, on PoolTable's rules as GameObjectPool.
#include <string>

#include "framework/utils/ClassRef.h"
#include "framework/utils/construct.h"

namespace framework::utils {

class GameObjectPoor2 {
 public:
  template <class T, class... A>
  static rt::Ref<T> getObject(const rt::Value& id = rt::Value(), A&&... args) {
    if (rt::Ref<T> o = rt::cast<T>(take(keyOf(classOf<T>(), id)))) return o;
    return create<T>(std::forward<A>(args)...);
  }
  static rt::Ref<rt::Object> getObject(const ClassRef& type, const rt::Value& id, const rt::ValueList& parameters = {});
  // Always onto the stack of the object's own class.
  static void disposeObject(rt::Ref<rt::Object> object, const rt::Value& id = rt::Value());
  static void clear();
  static std::size_t size(const ClassRef& type, const rt::Value& id = rt::Value());
  static std::string keyOf(const ClassRef& type, const rt::Value& id);

 private:
  static rt::Ref<rt::Object> take(const std::string& key);
};

}  // namespace framework::utils
