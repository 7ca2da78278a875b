// Pointer and key input arriving at the stage from the host.
#include <vector>

#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"

namespace rt {

namespace {

bool holds(DisplayObject* a, DisplayObject* b) {
  if (!b) return false;
  if (a == b) return true;
  auto* box = dynamic_cast<DisplayObjectContainer*>(a);
  return box && box->contains(b);
}

// o and its ancestors, innermost first, pinned.
std::vector<Ref<DisplayObject>> chain(DisplayObject* o) {
  std::vector<Ref<DisplayObject>> v;
  for (DisplayObject* p = o; p; p = p->parent()) v.emplace_back(p);
  return v;
}

}  // namespace

void Stage::dispatchMouse(DisplayObject* target, const char* type, DisplayObject* related, bool bubbles) {
  if (!target) return;
  Ref<DisplayObject> pin(target);
  target->dispatchEvent(make<MouseEvent>(type, bubbles, px_, py_, pressed_, related));
}

void Stage::updateOver(DisplayObject* now) {
  Ref<DisplayObject> old(overStage_ ? this : overTarget_.get());
  if (old.get() == now) return;
  Ref<DisplayObject> pinNow(now);
  overStage_ = now == this;
  overTarget_ = overStage_ ? nullptr : now;
  if (old && old->stage() == this) {
    dispatchMouse(old.get(), MouseEvent::MOUSE_OUT, now);
    for (auto& o : chain(old.get()))
      if (!holds(o.get(), now)) dispatchMouse(o.get(), MouseEvent::ROLL_OUT, now, false);
  }
  if (now && now->stage() == this) {
    DisplayObject* before = old && old->stage() == this ? old.get() : nullptr;
    dispatchMouse(now, MouseEvent::MOUSE_OVER, before);
    auto c = chain(now);
    for (auto it = c.rbegin(); it != c.rend(); ++it)
      if (!holds(it->get(), before)) dispatchMouse(it->get(), MouseEvent::ROLL_OVER, before, false);
  }
}

void Stage::pointerDown(double x, double y) {
  Ref<Stage> self(this);
  px_ = x, py_ = y;
  pressed_ = true;
  Ref<DisplayObject> t(hitTarget(x, y));
  updateOver(t.get());
  downStage_ = t.get() == this;
  downTarget_ = downStage_ ? nullptr : t.get();
  dispatchMouse(t.get(), MouseEvent::MOUSE_DOWN);
}

void Stage::pointerMove(double x, double y) {
  Ref<Stage> self(this);
  px_ = x, py_ = y;
  updateDrag();  // the dragged sprite is in place before anyone hears the move
  Ref<DisplayObject> t(hitTarget(x, y));
  updateOver(t.get());
  dispatchMouse(t.get(), MouseEvent::MOUSE_MOVE);
}

void Stage::pointerUp(double x, double y) {
  Ref<Stage> self(this);
  px_ = x, py_ = y;
  pressed_ = false;
  Ref<DisplayObject> t(hitTarget(x, y));
  updateOver(t.get());
  Ref<DisplayObject> down(downStage_ ? this : downTarget_.get());
  downTarget_ = nullptr;
  downStage_ = false;
  dispatchMouse(t.get(), MouseEvent::MOUSE_UP);
  if (down && down == t && t->stage() == this) dispatchMouse(t.get(), MouseEvent::CLICK);
}

bool Stage::keyDown(unsigned keyCode, unsigned charCode) {
  Ref<Stage> self(this);
  DisplayObject* f = focus_.get();
  Ref<DisplayObject> t(f && f->stage() == this ? f : this);
  return t->dispatchEvent(make<KeyboardEvent>(KeyboardEvent::KEY_DOWN, keyCode, charCode));
}

bool Stage::keyUp(unsigned keyCode, unsigned charCode) {
  Ref<Stage> self(this);
  DisplayObject* f = focus_.get();
  Ref<DisplayObject> t(f && f->stage() == this ? f : this);
  return t->dispatchEvent(make<KeyboardEvent>(KeyboardEvent::KEY_UP, keyCode, charCode));
}

}  // namespace rt
