#include "shell/qrm/myTools/pools/ObjectPool.h"

#include <algorithm>
#include <memory>

#include "rt/core/Singletons.h"

namespace shell::qrm::myTools::pools {

namespace {
std::map<std::type_index, const Class*>& registry() {
  static std::map<std::type_index, const Class*> r;
  return r;
}
}  // namespace

const Class* Class::find(std::type_index type) {
  auto it = registry().find(type);
  return it == registry().end() ? nullptr : it->second;
}

void Class::enroll(const Class* c) { registry().emplace(c->type(), c); }

rt::Ref<rt::Object> construct(const Class& cls, const Args& args) {
  if (args.size() > 10) return nullptr;
  return cls.make(args);
}

namespace {
using Table = std::map<std::type_index, std::vector<rt::Ref<rt::Object>>>;
std::unique_ptr<Table>& slot() {
  static auto* s = new std::unique_ptr<Table>();
  return *s;
}
}  // namespace

// The free lists live as long as the app: they end with its other singletons.
Table& ObjectPool::table() { return *rt::singletons::own(slot(), [] { return std::make_unique<Table>(); }, &ObjectPool::reset, 0); }

rt::Ref<rt::Object> ObjectPool::getObject(const Class& cls, const Args& args) {
  auto& list = table()[cls.type()];
  if (list.empty()) return construct(cls, args);
  rt::Ref<rt::Object> o = std::move(list.back());
  list.pop_back();
  return o;
}

void ObjectPool::disposeObject(rt::Object* object, const Class* cls) {
  if (!object || holds(object)) return;
  std::type_index key = cls ? cls->type() : std::type_index(typeid(*object));
  table()[key].push_back(rt::Ref<rt::Object>(object));
}

std::size_t ObjectPool::size(std::type_index type) {
  auto it = table().find(type);
  return it == table().end() ? 0 : it->second.size();
}

bool ObjectPool::holds(const rt::Object* object) {
  for (auto& [k, list] : table())
    if (std::any_of(list.begin(), list.end(), [&](auto& r) { return r.get() == object; })) return true;
  return false;
}

void ObjectPool::reset() { slot().reset(); }

}  // namespace shell::qrm::myTools::pools
