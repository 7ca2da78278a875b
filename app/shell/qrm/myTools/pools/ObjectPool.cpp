/*
 * Ties class values to reusable instances through two tables keyed by type: the registry of Class
 * values and the free lists. getObject tries the free list first and constructs when it gives
 * nothing. disposeObject may file an object under a class other than its own, and it is then found
 * only by asking for that class.
 */
#include "shell/qrm/myTools/pools/ObjectPool.h"

#include <map>

#include "poolkit/ClassPool.h"

namespace shell::qrm::myTools::pools {

namespace {
// Made on first use, so classes may enroll from static initialisers in any order.
std::map<std::type_index, const Class*>& registry() {
  static std::map<std::type_index, const Class*> r;
  return r;
}
}  // namespace

const Class* Class::find(std::type_index type) {
  auto it = registry().find(type);
  return it == registry().end() ? nullptr : it->second;
}

// emplace keeps the first class enrolled for a type and ignores a later one.
void Class::enroll(const Class* c) { registry().emplace(c->type(), c); }

rt::Ref<rt::Object> construct(const Class& cls, const Args& args) {
  if (args.size() > poolkit::MAX_ARGUMENTS) return nullptr;
  return cls.make(args);
}

namespace {
// The free lists live as long as the app: they end with its other singletons.
using Table = poolkit::ClassPool<ObjectPool>;
}  // namespace

rt::Ref<rt::Object> ObjectPool::getObject(const Class& cls, const Args& args) {
  if (rt::Ref<rt::Object> o = Table::table().take(cls.type())) return o;
  return construct(cls, args);
}

void ObjectPool::disposeObject(rt::Object* object, const Class* cls) {
  // A second push of a held object would let two callers get the same instance.
  if (!object || holds(object)) return;
  std::type_index key = cls ? cls->type() : std::type_index(typeid(*object));
  Table::table().push(key, rt::Ref<rt::Object>(object));
}

std::size_t ObjectPool::size(std::type_index type) { return Table::table().size(type); }

bool ObjectPool::holds(const rt::Object* object) { return Table::table().holds(object); }

void ObjectPool::reset() { Table::clear(); }

}  // namespace shell::qrm::myTools::pools
