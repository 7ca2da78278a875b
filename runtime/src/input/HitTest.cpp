// Pointer hit testing on the stage: which object takes the pointer at a point.
#include <vector>

#include "rt/display/InteractiveObject.h"
#include "rt/display/Stage.h"

namespace rt {

namespace {

// Any visible content of o's subtree under the stage point g, mouse flags ignored.
// m is o's concatenated matrix. The root of a mask is tested even when hidden.
bool anyHit(const DisplayObject& o, Point g, const Matrix& m, bool maskRoot);

// A collapsed transform (scale 0) covers no area, so nothing in it is hit.
bool toLocal(const Matrix& m, Point g, Point& l) {
  if (m.a * m.d - m.b * m.c == 0) return false;
  l = m.inverted().apply(g);
  return true;
}

bool maskAllows(const DisplayObject& o, Point g) {
  const DisplayObject* k = o.mask();
  return !k || anyHit(*k, g, k->concatenatedMatrix(), true);
}

bool anyHit(const DisplayObject& o, Point g, const Matrix& m, bool maskRoot) {
  if (!maskRoot && (!o.visible() || o.maskedBy() || !maskAllows(o, g))) return false;
  Point l;
  if (toLocal(m, g, l) && o.hitContent(l.x, l.y, true)) return true;
  if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (auto it = box->children().rbegin(); it != box->children().rend(); ++it)
      if (anyHit(**it, g, m * (*it)->localMatrix(), false)) return true;
  return false;
}

// The target in o's subtree, or null. attr takes hits on content that is not
// interactive itself (shapes, bitmaps): the nearest enabled interactive ancestor,
// or null when that ancestor lets the pointer through.
DisplayObject* pick(DisplayObject* o, Point g, const Matrix& m, DisplayObject* attr) {
  if (!o->visible() || o->maskedBy() || !maskAllows(*o, g)) return nullptr;
  auto* io = dynamic_cast<InteractiveObject*>(o);
  DisplayObject* a = io ? (io->mouseEnabled() ? o : nullptr) : attr;
  auto* box = dynamic_cast<DisplayObjectContainer*>(o);
  if (box && !box->mouseChildren()) return a && anyHit(*o, g, m, false) ? a : nullptr;
  if (box)
    for (auto it = box->children().rbegin(); it != box->children().rend(); ++it)
      if (DisplayObject* r = pick(it->get(), g, m * (*it)->localMatrix(), a)) return r;
  if (!a) return nullptr;
  Point l;
  return toLocal(m, g, l) && o->hitContent(l.x, l.y, true) ? a : nullptr;
}

void under(DisplayObject* o, Point g, const Matrix& m, std::vector<DisplayObject*>& out) {
  if (!o->visible() || o->maskedBy() || !maskAllows(*o, g)) return;
  size_t before = out.size();
  if (auto* box = dynamic_cast<DisplayObjectContainer*>(o))
    for (auto it = box->children().rbegin(); it != box->children().rend(); ++it)
      under(it->get(), g, m * (*it)->localMatrix(), out);
  Point l;
  if (out.size() > before || (toLocal(m, g, l) && o->hitContent(l.x, l.y, true))) out.push_back(o);
}

}  // namespace

DisplayObject* Stage::hitTarget(double x, double y) const {
  auto* self = const_cast<Stage*>(this);
  DisplayObject* t = pick(self, {x, y}, localMatrix(), nullptr);
  return t ? t : self;
}

std::vector<DisplayObject*> Stage::objectsUnderPoint(double x, double y) const {
  std::vector<DisplayObject*> out;
  Matrix m = localMatrix();
  for (auto it = children().rbegin(); it != children().rend(); ++it)
    under(it->get(), {x, y}, m * (*it)->localMatrix(), out);
  return out;
}

}  // namespace rt
