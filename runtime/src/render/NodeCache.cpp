#include "NodeCache.h"

namespace rt::render {

NodeCache& cacheOf(const DisplayObject& n, std::uint64_t epoch) {
  // renderCache is renderer-owned scratch space, even on a const node.
  auto& slot = const_cast<DisplayObject&>(n).renderCache;
  auto* c = dynamic_cast<NodeCache*>(slot.get());
  if (!c || c->epoch != epoch) {
    auto fresh = std::make_unique<NodeCache>();
    fresh->epoch = epoch;
    c = fresh.get();
    slot = std::move(fresh);
  }
  return *c;
}

NodeCache* findCache(const DisplayObject& n, std::uint64_t epoch) {
  auto* c = dynamic_cast<NodeCache*>(n.renderCache.get());
  return c && c->epoch == epoch ? c : nullptr;
}

}  // namespace rt::render
