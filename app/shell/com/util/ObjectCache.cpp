/*
 * Keeps used objects by class for later reuse; args matter only when the pool is empty and a new
 * object is built.
 */
#include "shell/com/util/ObjectCache.h"

#include "shell/com/display/ui/UIBase.h"

namespace shell::com::util {

rt::Ref<rt::Object> ObjectCache::getObject(const Class& type, const qrm::myTools::pools::Args& args) {
  if (rt::Ref<rt::Object> o = pools_.take(type.type())) return o;
  return qrm::myTools::pools::construct(type, args);
}

void ObjectCache::disposeObject(rt::Object* object, const Class* type) {
  // A second entry for the same object would let two callers take it at once.
  if (!object || holds(object)) return;
  // typeid of the dereferenced object gives its actual class, not rt::Object.
  std::type_index key = type ? type->type() : std::type_index(typeid(*object));
  pools_.push(key, rt::Ref<rt::Object>(object));
}

void ObjectCache::clear() {
  for (auto& o : pools_.drain())
    if (auto* v = dynamic_cast<display::ui::UIBase*>(o.get())) v->destory();
}

std::size_t ObjectCache::size(const Class& type) const { return pools_.size(type.type()); }

bool ObjectCache::holds(const rt::Object* object) const { return pools_.holds(object); }

}  // namespace shell::com::util
