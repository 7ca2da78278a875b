/*
 * Keeps an ordered list of children and moves objects in and out of it, telling them about parent
 * and stage changes. Notices run listeners in the middle of an operation, and those may move the
 * child or edit this list, so the code holds references to the objects involved and checks parent_
 * and indexes again after dispatching. An object has one parent at a time: adding it elsewhere
 * first removes it from the old one. Invalid indexes and foreign children are refused with null or
 * no effect instead of an error.
 */
#include "rt/display/DisplayObjectContainer.h"

#include <algorithm>

#include "rt/display/Stage.h"

namespace rt {

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children may live on through other references and must not point at a dead parent.
  for (auto& c : children_) c->parent_ = nullptr;
  children_.clear();
}

DisplayObject* DisplayObjectContainer::addChild(Ref<DisplayObject> child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObject* DisplayObjectContainer::addChildAt(Ref<DisplayObject> child, int index) {
  if (!child || child.get() == this) return nullptr;
  // Adding an ancestor would make a cycle.
  if (auto* box = dynamic_cast<DisplayObjectContainer*>(child.get()); box && box->contains(this)) return nullptr;
  int n = numChildren();
  if (child->parent_ == this) {
    if (index < 0 || index > n) return nullptr;
    // Within the same parent the count does not grow, so index n means the last place, n - 1.
    setChildIndex(child.get(), std::min(index, n - 1));
    return child.get();
  }
  if (index < 0 || index > n) return nullptr;
  if (child->parent_) {
    child->parent_->removeChild(child.get());
    if (child->parent_) return nullptr;  // a listener put it somewhere else
  }
  // A listener could drop the last outside reference to this container while it is still working.
  Ref<DisplayObjectContainer> self(this);
  index = std::min(index, numChildren());  // listeners may have changed this list
  children_.insert(children_.begin() + index, child);
  child->setParentInternal(this);
  invalidate(DirtyChildren);
  child->dispatchEvent(make<Event>(Event::ADDED, true));
  // Stage notices go out only if the ADDED listeners left the child here.
  if (Stage* s = stage(); s && child->parent_ == this) child->stageChanged(nullptr, s);
  return child.get();
}

// Sends no events and takes no reference to this container, because MovieClip's constructor calls
// it before anyone holds one. The index is clamped, not refused.
void DisplayObjectContainer::insertChildSilently(Ref<DisplayObject> child, int index) {
  if (!child || child->parent_ || child.get() == this) return;
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->setParentInternal(this);
  invalidate(DirtyChildren);
}

Ref<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
  if (getChildIndex(child) < 0) return nullptr;
  Ref<DisplayObjectContainer> self(this);
  Ref<DisplayObject> keep(child);
  keep->dispatchEvent(make<Event>(Event::REMOVED, true));
  Stage* s = stage();
  // removedFromStage is heard while the object can still reach the stage.
  if (s && keep->parent_ == this) keep->stageChanged(s, nullptr);
  // Looked up again: a listener may have reordered the list or already removed the child, which is
  // then returned as it is.
  int i = getChildIndex(child);
  if (i < 0) return keep;
  children_.erase(children_.begin() + i);
  keep->setParentInternal(nullptr);
  invalidate(DirtyChildren);
  // Objects that joined the subtree during those notices leave the stage too.
  if (s) keep->stageChanged(s, nullptr);
  return keep;
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  return removeChild(children_[index].get());
}

// Both ends are inclusive. Later children shift down, so begin is removed repeatedly: 1 to 3 of
// five children leaves the old 0 and 4.
void DisplayObjectContainer::removeChildren(int begin, int end) {
  int n = numChildren();
  if (n == 0) return;
  begin = std::max(begin, 0);
  end = std::min(end, n - 1);
  if (begin > end) return;
  Ref<DisplayObjectContainer> self(this);
  for (int k = begin; k <= end; ++k) {
    // Listeners may have shortened the list below the planned count.
    if (begin >= numChildren()) break;
    removeChildAt(begin);
  }
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  if (!child) return -1;
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

// The index is the final position: moving a to 2 in a, b, c gives b, c, a. No events are sent.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  int i = getChildIndex(child);
  if (i < 0 || index < 0 || index >= numChildren() || i == index) return;
  Ref<DisplayObject> keep = children_[i];
  children_.erase(children_.begin() + i);
  children_.insert(children_.begin() + index, keep);
  invalidate(DirtyChildren);
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0 || ia == ib) return;
  std::swap(children_[ia], children_[ib]);
  invalidate(DirtyChildren);
}

// Climbs from o, so an object contains itself and null is contained nowhere.
bool DisplayObjectContainer::contains(const DisplayObject* o) const {
  for (const DisplayObject* p = o; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

void DisplayObjectContainer::stageChanged(Stage* oldStage, Stage* newStage) {
  Ref<DisplayObjectContainer> self(this);
  DisplayObject::stageChanged(oldStage, newStage);
  // Iterates over a copy, since listeners may edit children_; a child moved away meanwhile is
  // skipped.
  std::vector<Ref<DisplayObject>> snap = children_;
  for (auto& c : snap)
    if (c->parent_ == this) c->stageChanged(oldStage, newStage);
}

}  // namespace rt
