#include "rt/core/Scope.h"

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
}  // namespace

Id open() { return next++; }
void close(Id id) {
  if (id == 0 || !closed().insert(id).second) return;
  singletons::endScope(id);
}
bool alive(Id id) { return id == 0 || !closed().count(id); }
Id current() { return cur; }

Guard::Guard(Id id) : saved_(cur) { cur = id; }
Guard::~Guard() { cur = saved_; }

}  // namespace rt::scope
