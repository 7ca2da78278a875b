#include "NodeCache.h"

#include <typeinfo>

namespace rt::render {

namespace {
// The renderer keeps only these in renderCache; an exact type check is enough.
NodeCache* asNodeCache(RenderCache* c) {
  return c && typeid(*c) == typeid(NodeCache) ? static_cast<NodeCache*>(c) : nullptr;
}
}  // namespace

NodeCache& cacheOf(const DisplayObject& n, std::uint64_t epoch) {
  // renderCache is renderer-owned scratch space, even on a const node.
  auto& slot = const_cast<DisplayObject&>(n).renderCache;
  NodeCache* c = asNodeCache(slot.get());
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
  NodeCache* c = asNodeCache(n.renderCache.get());
  return c && c->epoch == epoch ? c : nullptr;
}

}  // namespace rt::render
