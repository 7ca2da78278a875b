/*
 * Keeps listeners in priority order and takes events through capture, target and bubbling. While a
 * dispatch runs on an object, removal only flags its entries; the outermost invoke then frees them
 * through compact, so snapshots in use keep valid pointers. The first ENTER_FRAME listener
 * registers the object with Runtime, and losing the last one unregisters it.
 */
#include "rt/events/EventDispatcher.h"

#include <algorithm>

#include "rt/core/Scope.h"
#include "rt/time/Runtime.h"

namespace rt {

namespace {
// Shared by all dispatchers. It starts at 1 because findKeyed returns 0 for no match.
ListenerId nextId = 1;
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  bool hadEnterFrame = false;
  for (Entry* e : entries_) {
    if (!e->removed && e->type == Event::ENTER_FRAME) hadEnterFrame = true;
    delete e;
  }
  entries_.clear();
  if (hadEnterFrame && Runtime::exists()) Runtime::current().unregisterEnterFrame(this);
}

ListenerId EventDispatcher::findKeyed(const std::string& type, bool capture, const Key& k) const {
  for (const Entry* e : entries_)
    if (!e->removed && e->capture == capture && e->key == k && e->type == type) return e->id;
  return 0;
}

ListenerId EventDispatcher::add(const std::string& type, Listener fn, bool capture, int priority, const Key* k) {
  // Asked before the insert, after which the type would have a listener in any case.
  bool first = !hasEventListener(type);
  // The current scope is stored too: invoke runs the listener inside it and skips the listener
  // once that scope is no longer alive.
  auto* e = new Entry{nextId++, type, capture, priority, std::move(fn), k ? *k : Key{}, false, scope::current()};
  // Keep priority order (high first), then order of adding.
  auto pos = std::find_if(entries_.begin(), entries_.end(), [&](Entry* o) { return o->priority < priority; });
  // Among priorities 5 and 0, a new 3 lands between them and a new 0 goes last.
  entries_.insert(pos, e);
  if (first) listenersChanged(type, true);
  return e->id;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture, int priority) {
  return add(type, std::move(fn), useCapture, priority, nullptr);
}

void EventDispatcher::removeEventListener(ListenerId id) {
  for (Entry* e : entries_) {
    if (e->id == id && !e->removed) {
      e->removed = true;
      needsCompact_ = true;
      // Copied because compact may delete e while its type is still needed.
      std::string type = e->type;
      if (!dispatching_) compact();
      if (!hasEventListener(type)) listenersChanged(type, false);
      // Going on would walk a vector that compact may have changed.
      return;
    }
  }
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  bool any = false;
  for (Entry* e : entries_)
    if (!e->removed && e->type == type) e->removed = any = true;
  if (!any) return;
  needsCompact_ = true;
  if (!dispatching_) compact();
  listenersChanged(type, false);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<std::string> types;
  for (Entry* e : entries_)
    if (!e->removed) {
      e->removed = true;
      // Each type is noted once, so listenersChanged runs once for it however many listeners it
      // had.
      if (std::find(types.begin(), types.end(), e->type) == types.end()) types.push_back(e->type);
    }
  needsCompact_ = true;
  if (!dispatching_) compact();
  for (auto& t : types) listenersChanged(t, false);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  for (const Entry* e : entries_)
    if (!e->removed && e->type == type) return true;
  return false;
}

bool EventDispatcher::willTrigger(const std::string& type) const {
  // Capture listeners count as well, and the parents are asked whether or not the event would
  // bubble.
  for (const EventDispatcher* d = this; d; d = d->eventParent())
    if (d->hasEventListener(type)) return true;
  return false;
}

void EventDispatcher::listenersChanged(const std::string& type, bool present) {
  if (type != Event::ENTER_FRAME || !Runtime::exists()) return;
  if (present) Runtime::current().registerEnterFrame(this);
  else Runtime::current().unregisterEnterFrame(this);
}

void EventDispatcher::compact() {
  needsCompact_ = false;
  auto it = std::remove_if(entries_.begin(), entries_.end(), [](Entry* e) {
    if (!e->removed) return false;
    // remove_if tests each element once, so a flagged entry is deleted once; the leftover tail is
    // erased without being dereferenced.
    delete e;
    return true;
  });
  entries_.erase(it, entries_.end());
}

void EventDispatcher::invoke(Event& ev, bool capturePhase) {
  // Snapshot: listeners added now run from the next dispatch; removed ones are skipped.
  std::vector<Entry*> snap;
  for (Entry* e : entries_)
    if (!e->removed && e->capture == capturePhase && e->type == ev.type()) snap.push_back(e);
  if (snap.empty()) return;
  // A listener may drop the last other reference to this object; the pin keeps its entries until
  // the loop and compact are done.
  Ref<EventDispatcher> pin(this);
  // A counter, not a flag: a listener may dispatch here again, and only the outermost call may
  // compact.
  ++dispatching_;
  ev.currentTarget_ = this;
  for (Entry* e : snap) {
    if (e->removed || !scope::alive(e->scope)) continue;
    scope::Guard g(e->scope);
    e->fn(ev);
    // stoppedNow_ cuts off this object's remaining listeners; stopped_ alone lets them finish and
    // is checked between objects.
    if (ev.stoppedNow_) break;
  }
  if (--dispatching_ == 0 && needsCompact_) compact();
}

bool EventDispatcher::dispatchEvent(Ref<Event> ev) {
  if (!ev) return true;
  Ref<EventDispatcher> self(this);
  // The path is fixed and pinned before any listener runs.
  std::vector<Ref<EventDispatcher>> path;
  // Nearest parent first, so capturing walks the path backwards and bubbling walks it forwards.
  for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) path.emplace_back(p);
  ev->target_ = this;
  ev->stopped_ = ev->stoppedNow_ = false;

  ev->phase_ = EventPhase::Capturing;
  for (auto it = path.rbegin(); it != path.rend() && !ev->stopped_; ++it) (*it)->invoke(*ev, true);
  if (!ev->stopped_) {
    ev->phase_ = EventPhase::AtTarget;
    // Listeners added for capture on the target itself do not run, as only the false set is
    // invoked.
    invoke(*ev, false);
  }
  if (ev->bubbles_) {
    ev->phase_ = EventPhase::Bubbling;
    for (auto it = path.begin(); it != path.end() && !ev->stopped_; ++it) (*it)->invoke(*ev, false);
  }
  ev->phase_ = EventPhase::None;
  ev->currentTarget_ = nullptr;
  return !ev->prevented_;
}

bool EventDispatcher::dispatchEvent(const std::string& type, bool bubbles) {
  return dispatchEvent(make<Event>(type, bubbles));
}

}  // namespace rt
