/*
 * Keeps one process-wide table of free objects, from which getObject() takes before it constructs
 * anything new.
 */
#include "framework/utils/GameObjectPool.h"

#include "framework/utils/PoolTable.h"

namespace framework::utils {

namespace {
PoolTable& table() {
  // Never deleted, so the table stays usable while other statics are being destroyed.
  static auto* t = new PoolTable();
  return *t;
}
}  // namespace

rt::Ref<rt::Object> GameObjectPool::take(const std::string& key) { return table().take(key); }

rt::Ref<rt::Object> GameObjectPool::getObject(const ClassRef& type, const rt::ValueList& parameters) {
  // A pooled object ignores parameters; they reach only a newly constructed one.
  if (rt::Ref<rt::Object> o = take(type.key)) return o;
  return construct(type, parameters);
}

void GameObjectPool::disposeObject(rt::Ref<rt::Object> object, const ClassRef& type) {
  if (!object) return;
  std::string key = type.key.empty() ? classOfObject(*object).key : type.key;
  table().put(key, std::move(object));
}

void GameObjectPool::clear() { table().clear(); }

std::size_t GameObjectPool::size(const ClassRef& type) { return table().size(type.key); }

}  // namespace framework::utils
