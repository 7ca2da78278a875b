#pragma once
// Free objects by class, handed back exactly as they were returned (last in,
// first out). One table for the running game, apart from GameObjectPoor2's;
// the rules both keep are PoolTable's.
#include <map>
#include <string>
#include <vector>

#include "framework/utils/ClassRef.h"
#include "framework/utils/construct.h"

namespace framework::utils {

class GameObjectPool {
 public:
  template <class T, class... A>
  static rt::Ref<T> getObject(A&&... args) {
    if (rt::Ref<T> o = rt::cast<T>(take(classOf<T>().key))) return o;
    return create<T>(std::forward<A>(args)...);
  }
  static rt::Ref<rt::Object> getObject(const ClassRef& type, const rt::ValueList& parameters = {});
  // Onto the stack of type, or of the object's own class.
  static void disposeObject(rt::Ref<rt::Object> object, const ClassRef& type = ClassRef());
  // Destroys the pooled framework display objects, drops the rest, empties the table.
  static void clear();
  static std::size_t size(const ClassRef& type);

 private:
  static rt::Ref<rt::Object> take(const std::string& key);
};

}  // namespace framework::utils
