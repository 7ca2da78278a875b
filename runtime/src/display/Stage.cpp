/*
 * Keeps the stage's size and the one drag that may run across the live stages. A sprite hands its
 * drag to setDrag, updateDrag places it by the pointer, and endDrag or leaving this stage clears
 * it. The constructor and destructor maintain the shared stage list that the drag searches walk.
 */
#include "rt/display/Stage.h"

#include <algorithm>

#include "rt/display/Sprite.h"

namespace rt {

namespace {
// Live stages, so a sprite can find the stage that drags it after it left it.
std::vector<Stage*>& stages() {
  static auto* v = new std::vector<Stage*>();
  return *v;
}

}  // namespace

Stage::Stage(int width, int height, double frameRate)
    : width_(std::max(0, width)), height_(std::max(0, height)), frameRate_(frameRate) {
  stages().push_back(this);
}

Stage::~Stage() {
  auto& v = stages();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // Children that outlive the stage are off stage from now on, without notices.
  std::vector<DisplayObject*> todo;
  // An explicit stack visits the whole subtree, so deep nesting costs no call depth.
  for (auto& c : children()) todo.push_back(c.get());
  while (!todo.empty()) {
    DisplayObject* o = todo.back();
    todo.pop_back();
    o->staged_ = false;
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(o))
      for (auto& c : box->children()) todo.push_back(c.get());
  }
}

void Stage::setSize(int width, int height) {
  // Clamped before comparing, so setSize(-5, 0) on an empty stage sends no RESIZE.
  width = std::max(0, width), height = std::max(0, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  invalidate(DirtyContent);
  dispatchEvent(make<Event>(Event::RESIZE));
}

Rectangle Stage::contentBounds(bool) const { return {}; }

bool Stage::hitContent(double lx, double ly, bool) const { return lx >= 0 && ly >= 0 && lx < width_ && ly < height_; }

Sprite* Stage::dragTarget() const { return drag_.target.get(); }

void Stage::setDrag(Sprite* s, Point grabOffset, bool lockCenter, const Rectangle* bounds) {
  // Ends this stage's earlier drag even when s is null.
  drag_ = DragState{};
  if (!s) return;
  // One drag at a time, over every stage.
  for (Stage* st : stages())
    if (st != this && st->drag_.target.get()) st->drag_ = DragState{};
  drag_.target = s;
  drag_.offset = grabOffset;
  drag_.lockCenter = lockCenter;
  if (bounds) {
    drag_.bounded = true;
    Rectangle b = *bounds;
    // Clamping needs the low edge first: x 100 with width -30 becomes x 70 with width 30.
    if (b.width < 0) b.x += b.width, b.width = -b.width;
    if (b.height < 0) b.y += b.height, b.height = -b.height;
    drag_.bounds = b;
  }
  updateDrag();
}

void Stage::endDrag(Sprite* s) {
  if (s && drag_.target.get() == s) drag_ = DragState{};
}

Stage* Stage::draggingStageOf(const Sprite* s) {
  if (!s) return nullptr;
  for (Stage* st : stages())
    if (st->drag_.target.get() == s) return st;
  return nullptr;
}

void Stage::updateDrag() {
  Ref<Sprite> s = drag_.target.lock();
  if (!s) return;
  // A sprite that left this stage ends its drag here, on the next update.
  if (s->stage() != this) {
    drag_ = DragState{};
    return;
  }
  Point p{px_, py_};
  // The pointer is in stage space, while the sprite's x and y are in its parent's.
  if (s->parent()) p = s->parent()->globalToLocal(p);
  double x = p.x + drag_.offset.x, y = p.y + drag_.offset.y;
  if (drag_.bounded) {
    // The limits apply to the sprite's position, after the offset, not to the pointer.
    x = std::clamp(x, drag_.bounds.left(), drag_.bounds.right());
    y = std::clamp(y, drag_.bounds.top(), drag_.bounds.bottom());
  }
  s->setX(x);
  s->setY(y);
}

}  // namespace rt
