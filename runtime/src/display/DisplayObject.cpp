/*
 * Turns a node's position, scale and rotation into matrices, bounds, sizes and hit tests. Matrices
 * and rectangles are not cached here: a query walks parent_ up to the root for the matrix and
 * walks the subtree down for the extent. Property setters report changes through invalidate(),
 * which flags the node, its ancestors and, if the node is a mask, the object it masks. The mask
 * link has two ends, mask_ and the raw maskOwner_, which must change together. staged_ remembers
 * the last stage notice, so that repeated calls to stageChanged() do not repeat the event.
 */
#include "rt/display/DisplayObject.h"

#include <cmath>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Stage.h"

namespace rt {

namespace {

constexpr double kPi = 3.14159265358979323846;

// cos and sin of an angle in degrees, exact on multiples of 90 so axis-aligned
// bounds stay free of rounding noise.
void cosSin(double deg, double& c, double& s) {
  double q = deg / 90.0;
  if (q == std::floor(q)) {
    static const double cs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // The C++ remainder keeps its sign, hence the + 4: -90 degrees gives q = -1, then index 3,
    // which is cos 0 and sin -1.
    int i = ((static_cast<int>(q) % 4) + 4) % 4;
    c = cs[i][0];
    s = cs[i][1];
    return;
  }
  double r = deg * kPi / 180.0;
  c = std::cos(r);
  s = std::sin(r);
}

// The result lies in [-180, 180]: 270 becomes -90, while 180 and -180 both stay as they are.
double normaliseDegrees(double d) {
  d = std::fmod(d, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Union that keeps degenerate rectangles (a horizontal line has height 0).
struct BoundsAcc {
  // False until the first add, so the initial zeros do not count as a rectangle at the origin.
  bool any = false;
  double l = 0, t = 0, r = 0, b = 0;
  void add(const Rectangle& q) {
    if (!any) {
      l = q.x, t = q.y, r = q.right(), b = q.bottom();
      any = true;
      return;
    }
    l = std::min(l, q.x), t = std::min(t, q.y);
    r = std::max(r, q.right()), b = std::max(b, q.bottom());
  }
  Rectangle rect() const { return {l, t, r - l, b - t}; }
};

// One positive side is enough: a horizontal line is content, an empty rectangle is not.
bool hasContent(const Rectangle& r) { return r.width > 0 || r.height > 0; }

// Bounds of o's content and its whole subtree through m (o's space -> target).
void collectBounds(const DisplayObject& o, const Matrix& m, bool stroke, BoundsAcc& acc) {
  Rectangle c = o.contentBounds(stroke);
  if (hasContent(c)) acc.add(m.transform(c));
  // Each descendant's own rectangle goes through its full matrix, rather than boxing a box again,
  // which keeps rotated subtrees tight. Invisible children count here, unlike in shapeHit.
  if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (auto& ch : box->children()) collectBounds(*ch, m * ch->localMatrix(), stroke, acc);
}

Rectangle boundsThrough(const DisplayObject& o, const Matrix& m, bool stroke) {
  BoundsAcc acc;
  collectBounds(o, m, stroke, acc);
  if (acc.any) return acc.rect();
  // An empty subtree still has a place: the object's origin in target space, with zero size.
  Point p = m.apply({0, 0});
  return {p.x, p.y, 0, 0};
}

// Shape hit of a subtree at a stage point; invisible children and masks do not count.
bool shapeHit(const DisplayObject& o, Point g, bool self) {
  // The object being asked about is tested even when hidden; the rule applies from its children
  // down.
  if (!self && (!o.visible() || o.maskedBy())) return false;
  Point l = o.globalToLocal(g);
  if (o.hitContent(l.x, l.y, true)) return true;
  if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (auto& ch : box->children())
      if (shapeHit(*ch, g, false)) return true;
  return false;
}

bool finite(double v) { return std::isfinite(v); }

}  // namespace

DisplayObject::DisplayObject() = default;

// The mask can outlive this object through other references, so its raw back pointer has to be
// cleared.
DisplayObject::~DisplayObject() {
  if (mask_) mask_->maskOwner_ = nullptr;
}

void DisplayObject::setX(double v) {
  // A NaN or infinity would spread into the matrices and bounds built from this value, so the old
  // one is kept.
  if (v == x_ || !finite(v)) return;
  x_ = v;
  invalidate(DirtyTransform);
}
void DisplayObject::setY(double v) {
  if (v == y_ || !finite(v)) return;
  y_ = v;
  invalidate(DirtyTransform);
}
void DisplayObject::setScaleX(double v) {
  if (v == scaleX_ || !finite(v)) return;
  scaleX_ = v;
  invalidate(DirtyTransform);
}
void DisplayObject::setScaleY(double v) {
  if (v == scaleY_ || !finite(v)) return;
  scaleY_ = v;
  invalidate(DirtyTransform);
}
void DisplayObject::setRotation(double degrees) {
  if (!finite(degrees)) return;
  // Compared after normalising, so setting 370 on an object at 10 changes nothing.
  double r = normaliseDegrees(degrees);
  if (r == rotation_) return;
  rotation_ = r;
  invalidate(DirtyTransform);
}
void DisplayObject::setAlpha(double v) {
  if (v == alpha_ || std::isnan(v)) return;
  alpha_ = v;
  invalidate(DirtyLook);
}
void DisplayObject::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  invalidate(DirtyLook);
}

void DisplayObject::invalidate(unsigned what) {
  dirty_ |= what;
  for (DisplayObject* p = parent_; p; p = p->parent_) p->dirty_ |= DirtyDescendant;
  // A mask's owner is drawn through it, wherever the mask sits in the tree.
  static int depth = 0;
  // Two objects may mask each other, which would recurse without end; the depth limit breaks that
  // loop.
  if (maskOwner_ && depth < 8) {
    ++depth;
    maskOwner_->invalidate(DirtyLook);
    --depth;
  }
}

// Measured in the parent's space with strokes and descendants included, so rotation changes the
// result.
double DisplayObject::width() const { return boundsThrough(*this, localMatrix(), true).width; }
double DisplayObject::height() const { return boundsThrough(*this, localMatrix(), true).height; }

namespace {
// The parent-space extent of the own-space bounds (bw, bh) under scale and rotation:
//   W = |sx| bw |cos| + |sy| bh |sin|,  H = |sx| bw |sin| + |sy| bh |cos|.
// Setting one solves for the scale that contributes most to it.
void fitExtent(DisplayObject& o, double e, bool horizontal) {
  if (!finite(e)) return;
  Rectangle b = boundsThrough(o, {}, true);
  double c, s;
  cosSin(o.rotation(), c, s);
  c = std::fabs(c), s = std::fabs(s);
  // extent = |sx| bw kx + |sy| bh ky
  double kx = horizontal ? c : s, ky = horizontal ? s : c;
  // For a 100 x 50 box at 90 degrees, width 200 has kx = 0 and ky = 1, so scaleY is solved: 200 /
  // (50 * 1) = 4. On a tie, width picks scaleX and height picks scaleY.
  bool solveX = horizontal ? kx >= ky : kx > ky;
  double sx = std::fabs(o.scaleX()), sy = std::fabs(o.scaleY());
  if (solveX) {
    if (b.width <= 0) return;
    // If the other axis alone already exceeds e, the scale stops at 0. copysign then keeps a
    // mirrored object mirrored.
    double v = std::max(0.0, (e - sy * b.height * ky) / (b.width * kx));
    o.setScaleX(std::copysign(v, o.scaleX()));
  } else {
    if (b.height <= 0) return;
    double v = std::max(0.0, (e - sx * b.width * kx) / (b.height * ky));
    o.setScaleY(std::copysign(v, o.scaleY()));
  }
}
}  // namespace

void DisplayObject::setWidth(double w) { fitExtent(*this, w, true); }
void DisplayObject::setHeight(double h) { fitExtent(*this, h, false); }

// Null when the topmost ancestor is not a Stage.
Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(root()); }

DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<DisplayObject*>(o);
}

Matrix DisplayObject::localMatrix() const {
  double c, s;
  cosSin(rotation_, c, s);
  return {c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x_, y_};
}

void DisplayObject::setLocalMatrix(const Matrix& m) {
  double sx = std::hypot(m.a, m.b);
  double sy = std::hypot(m.c, m.d);
  // A reflection is put into scaleY: a = -1, d = 1 comes back as scaleY -1 with rotation 180,
  // which is the same matrix. Skew has no property to go to and is lost.
  if (m.a * m.d - m.b * m.c < 0) sy = -sy;
  double rot = sx != 0 ? std::atan2(m.b, m.a) * 180.0 / kPi : 0;
  setX(m.tx);
  setY(m.ty);
  setScaleX(sx);
  setScaleY(sy);
  setRotation(rot);
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  // Parents multiply on the left, so a point passes through the nearest space first and the root's
  // last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Matrix m;
  // Up from here to the root's space, then down into the target's through its inverse.
  if (targetSpace && targetSpace != this) m = targetSpace->concatenatedMatrix().inverted() * concatenatedMatrix();
  return boundsThrough(*this, m, true);
}

Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const {
  Matrix m;
  if (targetSpace && targetSpace != this) m = targetSpace->concatenatedMatrix().inverted() * concatenatedMatrix();
  return boundsThrough(*this, m, false);
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

double DisplayObject::mouseX() const {
  Stage* s = stage();
  return s ? globalToLocal({s->pointerX(), s->pointerY()}).x : 0;
}
double DisplayObject::mouseY() const {
  Stage* s = stage();
  return s ? globalToLocal({s->pointerX(), s->pointerY()}).y : 0;
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
  if (shapeFlag) return shapeHit(*this, {x, y}, true);
  Rectangle b = boundsThrough(*this, concatenatedMatrix(), true);
  // Edges count as hits. hasContent rejects the zero-size rectangle of an empty object, which a
  // point on its origin would otherwise hit.
  return x >= b.x && x <= b.right() && y >= b.y && y <= b.bottom() && hasContent(b);
}

bool DisplayObject::hitTestObject(const DisplayObject* other) const {
  if (!other) return false;
  // Only the boxes in root space are compared, so rotated shapes can report a hit without
  // touching.
  Rectangle a = boundsThrough(*this, concatenatedMatrix(), true);
  Rectangle b = boundsThrough(*other, other->concatenatedMatrix(), true);
  return a.intersects(b);
}

void DisplayObject::setMask(DisplayObject* m) {
  if (m == this || m == mask_.get()) return;
  // Taking the mask from its previous owner may drop the last other reference to it, so one is
  // held here.
  Ref<DisplayObject> keep(m);
  if (mask_) {
    Ref<DisplayObject> old = mask_;
    mask_ = nullptr;
    // Unlinked before its invalidate(), so the old mask does not pass the change on; the final
    // invalidate() covers this object.
    old->maskOwner_ = nullptr;
    old->invalidate(DirtyLook);
  }
  if (m) {
    // One mask masks one object: take it from its previous owner.
    if (m->maskOwner_ && m->maskOwner_ != this) {
      DisplayObject* prev = m->maskOwner_;
      m->maskOwner_ = nullptr;
      prev->mask_ = nullptr;
      prev->invalidate(DirtyLook);
    }
    mask_ = keep;
    m->maskOwner_ = this;
    m->invalidate(DirtyLook);
  }
  invalidate(DirtyLook);
}

void DisplayObject::setFilters(std::vector<Filter> f) {
  filters_ = std::move(f);
  invalidate(DirtyLook);
}

Rectangle DisplayObject::contentBounds(bool) const { return {}; }
bool DisplayObject::hitContent(double, double, bool) const { return false; }

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

// Changes only the child's end of the link; the container edits its own list. invalidate() climbs
// the new parent_, so after a removal the old container must flag itself.
void DisplayObject::setParentInternal(DisplayObjectContainer* p) {
  parent_ = p;
  invalidate(DirtyTransform);
}

void DisplayObject::stageChanged(Stage*, Stage* newStage) {
  // The stage is looked up again because a listener may have moved the object since the caller
  // checked.
  bool want = newStage && stage() == newStage;
  if (want == staged_) return;
  staged_ = want;
  dispatchEvent(make<Event>(want ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE));
}

}  // namespace rt
