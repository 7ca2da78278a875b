#include "shell/com/util/ObjectCache.h"

#include <algorithm>

#include "shell/com/display/ui/UIBase.h"

namespace shell::com::util {

rt::Ref<rt::Object> ObjectCache::getObject(const Class& type, const qrm::myTools::pools::Args& args) {
  auto& list = pools_[type.type()];
  if (list.empty()) return qrm::myTools::pools::construct(type, args);
  rt::Ref<rt::Object> o = std::move(list.back());
  list.pop_back();
  return o;
}

void ObjectCache::disposeObject(rt::Object* object, const Class* type) {
  if (!object || holds(object)) return;
  std::type_index key = type ? type->type() : std::type_index(typeid(*object));
  pools_[key].push_back(rt::Ref<rt::Object>(object));
}

void ObjectCache::clear() {
  auto pools = std::move(pools_);
  pools_.clear();
  for (auto& [k, list] : pools)
    for (auto& o : list)
      if (auto* v = dynamic_cast<display::ui::UIBase*>(o.get())) v->destory();
}

std::size_t ObjectCache::size(const Class& type) const {
  auto it = pools_.find(type.type());
  return it == pools_.end() ? 0 : it->second.size();
}

bool ObjectCache::holds(const rt::Object* object) const {
  for (auto& [k, list] : pools_)
    if (std::any_of(list.begin(), list.end(), [&](auto& r) { return r.get() == object; })) return true;
  return false;
}

}  // namespace shell::com::util
