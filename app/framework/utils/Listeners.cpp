#include "framework/utils/Listeners.h"

#include <algorithm>

namespace framework::utils {

void Listeners::keep(Entry e) {
  // Dispatchers that are gone took their listeners with them.
  std::erase_if(entries_, [](const Entry& x) { return x.target.expired(); });
  for (const Entry& x : entries_)
    if (x.id == e.id && x.target.get() == e.target.get()) return;  // added twice: one listener
  entries_.push_back(std::move(e));
}

void Listeners::forget(const rt::EventDispatcher* target, const std::string& type, bool capture, const Key& key) {
  std::erase_if(entries_, [&](const Entry& x) {
    return x.target.expired() || (x.target.get() == target && x.capture == capture && x.key == key && x.type == type);
  });
}

void Listeners::removeAll() {
  // Taken first: a removal may run code that adds or removes again.
  std::vector<Entry> all = std::move(entries_);
  entries_.clear();
  for (const Entry& e : all)
    if (rt::Ref<rt::EventDispatcher> t = e.target.lock()) t->removeEventListener(e.id);
}

}  // namespace framework::utils
