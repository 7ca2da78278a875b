#include "DamageWalk.h"

#include "Content.h"
#include "NodeCache.h"
#include "rt/display/Bitmap.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace rt::render {

namespace {

constexpr unsigned kSelf = DirtyTransform | DirtyContent | DirtyLook | DirtyChildren;

void pushMatrix(std::vector<double>& v, const Matrix& m) {
  v.insert(v.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty});
}

void signatureOf(const DisplayObject& n, const Matrix& m, std::vector<double>& v) {
  pushMatrix(v, m);
  if (auto* s = dynamic_cast<const Shape*>(&n)) v.push_back(double(s->graphics().version()));
  else if (auto* s = dynamic_cast<const Sprite*>(&n)) v.push_back(double(s->graphics().version()));
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&n))
    for (const auto& child : c->children()) signatureOf(*child, m * child->localMatrix(), v);
  v.push_back(-1);  // end of children
}

}  // namespace

void DamageWalk::run(Stage& stage, std::uint64_t epoch, DamageList& damage) {
  epoch_ = epoch;
  damage_ = &damage;
  checkWatched();
  walk(stage, Matrix{}, false);
  damage_ = nullptr;
}

std::vector<double> DamageWalk::maskSignature(const DisplayObject& n) const {
  std::vector<double> v;
  const DisplayObject* mask = n.mask();
  if (!mask) return v;
  Matrix own = n.concatenatedMatrix();
  signatureOf(*mask, own.inverted() * mask->concatenatedMatrix(), v);
  return v;
}

// A mask may move, and a bitmap's pixels change, without the object that
// shows them being dirty; mark those so the walk redraws them.
void DamageWalk::checkWatched() {
  std::size_t keep = 0;
  for (std::size_t i = 0; i < watched_.size(); ++i) {
    DisplayObject* n = watched_[i].get();
    if (!n) continue;
    NodeCache* c = findCache(*n, epoch_);
    auto* bmp = dynamic_cast<Bitmap*>(n);
    if (!c || (!n->mask() && !bmp)) {
      if (c) c->watched = false;
      continue;
    }
    if (n->mask() && maskSignature(*n) != c->maskSig) n->invalidate(DirtyLook);
    if (bmp) {
      BitmapData* d = bmp->bitmapData();
      if (d != c->pixels || (d && d->version() != c->pixelsVersion)) n->invalidate(DirtyContent);
    }
    watched_[keep++] = watched_[i];
  }
  watched_.resize(keep);
}

void DamageWalk::watch(DisplayObject& n) {
  NodeCache& c = cacheOf(n, epoch_);
  if (n.mask()) c.maskSig = maskSignature(n);
  if (auto* bmp = dynamic_cast<Bitmap*>(&n)) {
    c.pixels = bmp->bitmapData();
    c.pixelsVersion = bmp->bitmapData() ? bmp->bitmapData()->version() : 0;
  } else if (!n.mask()) {
    return;
  }
  if (!c.watched) {
    watched_.push_back(Weak<DisplayObject>(&n));
    c.watched = true;
  }
}

Rectangle DamageWalk::walk(DisplayObject& n, const Matrix& parent, bool inside) {
  NodeCache& c = cacheOf(n, epoch_);
  unsigned d = n.dirty();
  if (d & DirtyContent) c.contentVersion++;
  if (d & (DirtyContent | DirtyChildren | DirtyDescendant)) c.treeVersion++;
  bool self = c.fresh || (d & kSelf) || (d && !n.filters().empty());
  if (!inside && !self && !(d & DirtyDescendant)) return c.bounds;
  n.clearDirty();
  c.fresh = false;

  Rectangle old = c.bounds, now;
  if (!n.visible() || n.maskedBy()) {
    clearBelow(n);  // not drawn: nothing below needs bounds now
  } else {
    Matrix m = parent * n.localMatrix();
    now = contentBoundsUnder(n, m);
    if (auto* cont = dynamic_cast<DisplayObjectContainer*>(&n))
      for (const auto& child : cont->children()) now = now.unite(walk(*child, m, inside || self));
    now = withFilterMargin(n, now);
    watch(n);
  }
  c.bounds = now;
  if (self && !inside) {
    damage_->add(old);
    damage_->add(now);
  }
  return now;
}

void DamageWalk::clearBelow(DisplayObject& n) {
  auto* cont = dynamic_cast<DisplayObjectContainer*>(&n);
  if (!cont) return;
  for (const auto& child : cont->children()) {
    unsigned d = child->dirty();
    if (!d) continue;
    NodeCache& c = cacheOf(*child, epoch_);
    if (d & DirtyContent) c.contentVersion++;
    if (d & (DirtyContent | DirtyChildren | DirtyDescendant)) c.treeVersion++;
    // Shown again later, it is walked afresh.
    c.fresh = true;
    child->clearDirty();
    clearBelow(*child);
  }
}

}  // namespace rt::render
