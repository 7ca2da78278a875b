/*
 * Compares the display tree with the stage bounds kept in each NodeCache and reports the
 * differences to a DamageList. A run first checks the watched nodes, which may raise dirty flags,
 * and then walks down from the stage, passing over clean subtrees. Visited nodes have their flags
 * cleared and their bounds stored for the next run. A changed node reports both its old and new
 * bounds, so the pixels it left are redrawn too. The epoch, the output list and the current mask
 * clip are shared by the methods during a run.
 */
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

// Flags that make a node damage its whole bounds. DirtyDescendant is left out, so a change deep
// below damages only its own part.
constexpr unsigned kSelf = DirtyTransform | DirtyContent | DirtyLook | DirtyChildren;

void pushMatrix(std::vector<double>& v, const Matrix& m) { v.insert(v.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty}); }

// Flattens the matrices and graphics versions of a subtree into numbers, so that comparing two
// vectors shows a move, a redraw or a changed child list.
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
  // Must come before the walk, which acts on the flags raised here.
  checkWatched();
  clipping_ = false;
  walk(stage, Matrix{}, false);
  damage_ = nullptr;
}

std::vector<double> DamageWalk::maskSignature(const DisplayObject& n) const {
  std::vector<double> v;
  const DisplayObject* mask = n.mask();
  if (!mask) return v;
  Matrix own = n.concatenatedMatrix();
  // The mask's place is taken relative to the object. With the object at x 10 and its mask at x 30
  // the offset is 20, and it stays 20 when a common parent moves both by 5.
  signatureOf(*mask, own.inverted() * mask->concatenatedMatrix(), v);
  return v;
}

void DamageWalk::addDamage(Rectangle r) {
  if (clipping_) r = r.intersection(clip_);
  if (!r.isEmpty()) damage_->add(r);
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
    if (!c || !n->stage() || (!n->mask() && !bmp)) {  // off stage: walked afresh when back
      // Lets watch() list the node again when it is next walked.
      if (c) c->watched = false;
      continue;
    }
    if (n->mask() && maskSignature(*n) != c->maskSig) n->invalidate(DirtyLook);
    if (bmp) {
      BitmapData* d = bmp->bitmapData();
      // The pointer catches a swapped data object, the version a change within the same one.
      if (d != c->pixels || (d && d->version() != c->pixelsVersion)) n->invalidate(DirtyContent);
    }
    watched_[keep++] = watched_[i];
  }
  watched_.resize(keep);
}

// Records the state checkWatched() compares with next time. It is refreshed on each call, while
// the watched flag keeps a node from being listed twice.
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
  // The node's own transform and look flags do not count: its subtree is unchanged in its own
  // space.
  if (d & (DirtyContent | DirtyChildren | DirtyDescendant)) c.treeVersion++;
  bool filtered = !n.filters().empty();
  // Only the child list changed: damage just the children that came, went or moved in the order.
  bool listOnly = !c.fresh && !inside && !filtered && c.kidsKnown && (d & kSelf) == DirtyChildren;
  // With filters, a change anywhere below can spread across the result, so any flag damages the
  // whole node.
  bool self = c.fresh || ((d & kSelf) && !listOnly) || (d && filtered);
  // Inside a changed ancestor the stored bounds may be out of date, so even clean nodes are walked
  // there.
  if (!inside && !self && !(d & (DirtyDescendant | DirtyChildren))) return c.bounds;
  n.clearDirty();
  c.fresh = false;

  Rectangle old = c.bounds, now;
  auto* cont = dynamic_cast<DisplayObjectContainer*>(&n);
  if (!n.visible() || n.maskedBy()) {
    clearBelow(n);  // not drawn: nothing below needs bounds now
    c.kids.clear();
    c.kidsKnown = false;
  } else {
    Matrix m = parent * n.localMatrix();
    // A masked object (without filters, which may spread beyond the mask)
    // changes nothing outside its mask: its bounds and what moves below it are cut there.
    bool cut = n.mask() && !filtered;
    bool wasClipping = clipping_;
    Rectangle wasClip = clip_;
    if (cut) {
      const DisplayObject* mask = n.mask();
      Rectangle r = mask->concatenatedMatrix().transform(mask->getBounds(mask));
      clip_ = clipping_ ? clip_.intersection(r) : r;
      clipping_ = true;
    }
    now = contentBoundsUnder(n, m);
    if (cont) now = now.unite(listOnly ? walkNewList(*cont, c, m) : walkChildren(*cont, c, m, inside || self));
    if (cut) now = now.intersection(clip_);
    // The outer clip must be back before damage is reported: old bounds were cut to the mask's
    // former place, and cutting them to its new one would lose vacated pixels.
    clipping_ = wasClipping;
    clip_ = wasClip;
    now = withFilterMargin(n, now);
    watch(n);
  }
  c.bounds = now;
  if (self && !inside) {
    addDamage(old);
    addDamage(now);
  }
  return now;
}

Rectangle DamageWalk::walkChildren(DisplayObjectContainer& n, NodeCache& c, const Matrix& m, bool inside) {
  Rectangle all;
  c.kids.resize(n.children().size());
  std::size_t i = 0;
  for (const auto& child : n.children()) {
    Rectangle b = walk(*child, m, inside);
    all = all.unite(b);
    c.kids[i++] = {Weak<DisplayObject>(child.get()), b};
  }
  c.kidsKnown = true;
  return all;
}

// Damages only the differing middle of the child list. From A B C D to A C B D, head and tail are
// both 1, so B and C are damaged and A and D are not.
Rectangle DamageWalk::walkNewList(DisplayObjectContainer& n, NodeCache& c, const Matrix& m) {
  const auto& now = n.children();
  const auto& was = c.kids;
  std::size_t head = 0, tail = 0;
  while (head < was.size() && head < now.size() && was[head].child.get() == now[head].get()) ++head;
  // The tail may use only what the head left over, so no child is counted in both.
  while (tail < was.size() - head && tail < now.size() - head &&
         was[was.size() - 1 - tail].child.get() == now[now.size() - 1 - tail].get())
    ++tail;
  // Children between the unchanged head and tail left or moved: their old places.
  for (std::size_t i = head; i < was.size() - tail; ++i) addDamage(was[i].bounds);
  std::vector<NodeCache::Kid> kids(now.size());
  Rectangle all;
  for (std::size_t i = 0; i < now.size(); ++i) {
    // Unmoved children are walked with inside false and still report changes of their own.
    bool moved = i >= head && i < now.size() - tail;
    Rectangle b = walk(*now[i], m, moved);
    if (moved) addDamage(b);  // and their new ones
    all = all.unite(b);
    kids[i] = {Weak<DisplayObject>(now[i].get()), b};
  }
  c.kids = std::move(kids);
  return all;
}

void DamageWalk::clearBelow(DisplayObject& n) {
  auto* cont = dynamic_cast<DisplayObjectContainer*>(&n);
  if (!cont) return;
  for (const auto& child : cont->children()) {
    unsigned d = child->dirty();
    if (!d) continue;
    NodeCache& c = cacheOf(*child, epoch_);
    // Versions advance even while hidden, or a raster made before hiding would pass as current.
    if (d & DirtyContent) c.contentVersion++;
    if (d & (DirtyContent | DirtyChildren | DirtyDescendant)) c.treeVersion++;
    // Shown again later, it is walked afresh.
    c.fresh = true;
    child->clearDirty();
    clearBelow(*child);
  }
}

}  // namespace rt::render
