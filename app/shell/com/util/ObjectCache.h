#pragma once
// A set of pools, one list per class, owned by its creator (the screen stack
// has one, the box manager another). Objects come back as they were left.
// The shell pool's rules on free lists of the pool kit, but owned, and
// clear() ends the shell views it held.
#include <cstddef>
#include <typeindex>

#include "poolkit/FreeLists.h"
#include "shell/qrm/myTools/pools/Class.h"

namespace shell::com::util {

class ObjectCache {
 public:
  using Class = qrm::myTools::pools::Class;
  // The object put into the pool of type last, or a new one made with args.
  rt::Ref<rt::Object> getObject(const Class& type, const qrm::myTools::pools::Args& args = {});
  // Into the pool of type, or of the object's own class; held at most once.
  void disposeObject(rt::Object* object, const Class* type = nullptr);
  // Ends every pooled shell view, then drops all pools.
  void clear();
  std::size_t size(const Class& type) const;
  bool holds(const rt::Object* object) const;

 private:
  poolkit::FreeLists<std::type_index> pools_;
};

}  // namespace shell::com::util
