#pragma once
// Stacks of free objects by key, last in first out: the part every pool of
// the app shares (the framework's GameObjectPool and GameObjectPoor2, the
// shell's ObjectPool, the leaderboard's two ObjectPools). An object comes out
// exactly as it went in; what a pool tests on the way in, and when it
// empties, is that pool's own rule.
#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "rt/core/Object.h"

namespace poolkit {

// The most constructor arguments a pool builds a new object with; with more
// it builds none.
inline constexpr std::size_t MAX_ARGUMENTS = 10;

template <class Key>
class FreeLists {
 public:
  // The object pushed last onto key's stack, taken off it; null when there is none.
  rt::Ref<rt::Object> take(const Key& key) {
    auto it = stacks_.find(key);
    if (it == stacks_.end() || it->second.empty()) return nullptr;
    rt::Ref<rt::Object> o = std::move(it->second.back());
    it->second.pop_back();
    return o;
  }
  // Pushed without a test: an object pushed twice stands there twice.
  void push(const Key& key, rt::Ref<rt::Object> o) { stacks_[key].push_back(std::move(o)); }
  bool contains(const Key& key, const rt::Object* o) const {
    auto it = stacks_.find(key);
    return it != stacks_.end() &&
           std::any_of(it->second.begin(), it->second.end(), [&](auto& r) { return r.get() == o; });
  }
  // In any stack.
  bool holds(const rt::Object* o) const {
    for (auto& [key, stack] : stacks_)
      if (std::any_of(stack.begin(), stack.end(), [&](auto& r) { return r.get() == o; })) return true;
    return false;
  }
  std::size_t size(const Key& key) const {
    auto it = stacks_.find(key);
    return it == stacks_.end() ? 0 : it->second.size();
  }
  // Every held object, stack by stack; the table is empty before the caller
  // sees them, so whatever they do on their way out lands in a fresh table.
  std::vector<rt::Ref<rt::Object>> drain() {
    auto stacks = std::move(stacks_);
    stacks_.clear();
    std::vector<rt::Ref<rt::Object>> all;
    for (auto& [key, stack] : stacks)
      for (auto& o : stack) all.push_back(std::move(o));
    return all;
  }

 private:
  std::map<Key, std::vector<rt::Ref<rt::Object>>> stacks_;
};

}  // namespace poolkit
