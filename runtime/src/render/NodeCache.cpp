#include "NodeCache.h"

namespace rt::render {

NodeCache& cacheOf(const DisplayObject& n, std::uint64_t epoch) {
  // renderCache is renderer-owned scratch space, even on a const node.
  auto& slot = const_cast<DisplayObject&>(n).renderCache;
  auto* c = dynamic_cast<NodeCache*>(slot.get());
  if (!c) {
    auto fresh = std::make_unique<NodeCache>();
    fresh->epoch = epoch;
    c = fresh.get();
    slot = std::move(fresh);
  } else if (c->epoch != epoch) {
    c->renew(epoch);
  }
  return *c;
}

void NodeCache::renew(std::uint64_t generation) {
  epoch = generation;
  fresh = true;
  bounds = {};
  contentVersion = 0;
  raster.forget();
  treeVersion = 0;
  tree.forget();
  filtered.forget();
  treeCover = filteredCover = Cover{};
  kids.clear();
  kidsKnown = false;
  maskSig.clear();
  pixels = nullptr;
  pixelsVersion = 0;
  watched = false;
}

NodeCache* findCache(const DisplayObject& n, std::uint64_t epoch) {
  auto* c = dynamic_cast<NodeCache*>(n.renderCache.get());
  return c && c->epoch == epoch ? c : nullptr;
}

}  // namespace rt::render
