/*
 * Pools objects per class and variant id. Taking and returning build their key through keyOf(), so
 * an object is found again only under the id it was returned with.
 */
#include "framework/utils/GameObjectPoor2.h"

#include "framework/utils/PoolTable.h"

namespace framework::utils {

namespace {
PoolTable& table() {
  static auto* t = new PoolTable();
  return *t;
}
}  // namespace

std::string GameObjectPoor2::keyOf(const ClassRef& type, const rt::Value& id) {
  if (id.isNone()) return type.name;
  // For example, class "a::Item" with id 3 gives "a::Item%3"; without an id it is just "a::Item".
  return type.name + "%" + id.toText();
}

rt::Ref<rt::Object> GameObjectPoor2::take(const std::string& key) { return table().take(key); }

rt::Ref<rt::Object> GameObjectPoor2::getObject(const ClassRef& type, const rt::Value& id,
                                               const rt::ValueList& parameters) {
  if (rt::Ref<rt::Object> o = take(keyOf(type, id))) return o;
  return construct(type, parameters);
}

void GameObjectPoor2::disposeObject(rt::Ref<rt::Object> object, const rt::Value& id) {
  if (!object) return;
  // The key must be computed before the next line moves the object away.
  std::string key = keyOf(classOfObject(*object), id);
  table().put(key, std::move(object));
}

void GameObjectPoor2::clear() { table().clear(); }

std::size_t GameObjectPoor2::size(const ClassRef& type, const rt::Value& id) { return table().size(keyOf(type, id)); }

}  // namespace framework::utils
