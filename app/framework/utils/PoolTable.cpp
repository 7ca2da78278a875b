#include "framework/utils/PoolTable.h"

#include <algorithm>

#include "framework/display/ui/UIGameBase.h"
#include "rt/core/Scope.h"

namespace framework::utils {

rt::Ref<rt::Object> PoolTable::take(const std::string& key) {
  auto it = stacks_.find(key);
  if (it == stacks_.end() || it->second.empty()) return nullptr;
  rt::Ref<rt::Object> o = it->second.back();
  it->second.pop_back();
  return o;
}

void PoolTable::put(const std::string& key, rt::Ref<rt::Object> o) {
  if (!o) return;
  auto* w = dynamic_cast<display::ui::UIGameBase*>(o.get());
  // An object of a game that has ended is not kept for the next one.
  if ((w && !rt::scope::alive(w->gameScope())) || !rt::scope::alive(rt::scope::current())) {
    if (w) w->destory();
    return;
  }
  auto& s = stacks_[key];
  if (std::find(s.begin(), s.end(), o) == s.end()) s.push_back(std::move(o));
}

void PoolTable::clear() {
  auto stacks = std::move(stacks_);
  stacks_.clear();
  for (auto& [k, s] : stacks)
    for (auto& o : s)
      if (auto* w = dynamic_cast<display::ui::UIGameBase*>(o.get())) w->destory();
}

std::size_t PoolTable::size(const std::string& key) const {
  auto it = stacks_.find(key);
  return it == stacks_.end() ? 0 : it->second.size();
}

}  // namespace framework::utils
