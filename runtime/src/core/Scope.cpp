#include "rt/core/Scope.h"

#include <map>
#include <unordered_set>

#include "rt/core/Singletons.h"

namespace rt::scope {

namespace {
Id next = 1;
Id cur = 0;
std::unordered_set<Id>& closed() {
  static auto* s = new std::unordered_set<Id>();
  return *s;
}
std::map<std::uint64_t, std::function<void(Id)>>& watchers() {
  static auto* w = new std::map<std::uint64_t, std::function<void(Id)>>();
  return *w;
}
std::uint64_t nextWatcher = 1;
}  // namespace

Id open() { return next++; }
void close(Id id) {
  if (id == 0 || !closed().insert(id).second) return;
  singletons::endScope(id);
  // A copy: a watcher may unwatch.
  auto now = watchers();
  for (auto& [handle, fn] : now)
    if (watchers().count(handle)) fn(id);
}
bool alive(Id id) { return id == 0 || !closed().count(id); }
Id current() { return cur; }

std::uint64_t watch(std::function<void(Id)> closed) {
  watchers()[nextWatcher] = std::move(closed);
  return nextWatcher++;
}
void unwatch(std::uint64_t handle) { watchers().erase(handle); }

Guard::Guard(Id id) : saved_(cur) { cur = id; }
Guard::~Guard() { cur = saved_; }

}  // namespace rt::scope
