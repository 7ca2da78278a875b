#include "framework/utils/PoolTable.h"

#include "framework/display/ui/UIGameBase.h"
#include "rt/core/Scope.h"

namespace framework::utils {

rt::Ref<rt::Object> PoolTable::take(const std::string& key) { return stacks_.take(key); }

void PoolTable::put(const std::string& key, rt::Ref<rt::Object> o) {
  if (!o) return;
  auto* w = dynamic_cast<display::ui::UIGameBase*>(o.get());
  // An object of a game that has ended is not kept for the next one.
  if ((w && !rt::scope::alive(w->gameScope())) || !rt::scope::alive(rt::scope::current())) {
    if (w) w->destory();
    return;
  }
  if (!stacks_.contains(key, o.get())) stacks_.push(key, std::move(o));
}

void PoolTable::clear() {
  for (auto& o : stacks_.drain())
    if (auto* w = dynamic_cast<display::ui::UIGameBase*>(o.get())) w->destory();
}

std::size_t PoolTable::size(const std::string& key) const { return stacks_.size(key); }

}  // namespace framework::utils
