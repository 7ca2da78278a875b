/*
 * Steps the running tweens and sequences and holds references to them until they end. Tweens added
 * directly sit in tweens_, while the tween a sequence is running is held by that sequence alone,
 * so overwrite has to gather from both. Ending a tween or sequence calls back into remove, and
 * callbacks may add more, which is why the loops that can end something walk copies of the lists.
 */
#include <algorithm>

#include "rt/display/DisplayObject.h"
#include "rt/time/Runtime.h"
#include "rt/tween/Tween.h"

namespace rt::tween {

Engine::~Engine() { clear(); }

void Engine::add(Ref<Tween> t) {
  if (!t || t->active_ || t->startTime_ >= 0) return;  // each tween runs once
  tweens_.push_back(t);
  // Without a delay this begins the tween at once, so its start values are read and overwrite runs
  // before add returns.
  t->arm(this, clockSeconds());
}

void Engine::add(Ref<Sequence> s) {
  if (!s || s->begun_) return;
  s->begun_ = true;
  s->active_ = true;
  s->engine_ = this;
  s->stepStart_ = clockSeconds();
  sequences_.push_back(std::move(s));
}

void Engine::remove(Tween* t) {
  auto it = std::find(tweens_.begin(), tweens_.end(), t);
  if (it == tweens_.end()) return;
  Ref<Tween> keep = *it;  // let it go after the list is consistent
  tweens_.erase(it);
}

void Engine::remove(Sequence* s) {
  auto it = std::find(sequences_.begin(), sequences_.end(), s);
  if (it == sequences_.end()) return;
  Ref<Sequence> keep = *it;
  sequences_.erase(it);
}

void Engine::step(std::int64_t nowMs) {
  now_ = nowMs / 1000.0;
  // Snapshots: whatever is made during the step runs from the next one.
  std::vector<Ref<Tween>> tweens = tweens_;
  for (auto& t : tweens) {
    // An earlier callback in this pass may have ended a tween that the copy still holds.
    if (!t->active_) continue;
    if (!scope::alive(t->scope_)) {
      t->kill();
      continue;
    }
    if (t->step(now_)) t->finishInternal();
  }
  // Copied after the tweens have run, so a sequence started from a tween's callback takes its
  // first step in this same pass.
  std::vector<Ref<Sequence>> seqs = sequences_;
  for (auto& s : seqs) {
    if (!s->active_) continue;
    if (!scope::alive(s->scope_)) {
      s->kill();
      continue;
    }
    if (s->step(now_)) s->finish();
  }
}

void Engine::overwrite(Tween* t) {
  // Running tweens older than t lose the properties t animates.
  std::vector<Ref<Tween>> others = tweens_;
  for (auto& s : sequences_)
    if (s->running_) others.push_back(s->running_);
  for (auto& o : others) {
    // serial_ follows creation order: a delayed tween with serial 5 that begins after serial 7
    // takes nothing from it.
    if (o.get() == t || !o->active_ || !o->begun_ || o->serial_ > t->serial_) continue;
    bool took = false, left = false;
    for (auto& oc : o->channels_) {
      if (!oc.live) continue;
      for (auto& tc : t->channels_) {
        if (!tc.live) continue;
        // Fields match by address alone. A field channel carries Prop::X as a filler, so without
        // the !tc.field test it would pass for the target's x.
        bool same =
            oc.field ? oc.field == tc.field : !tc.field && o->target_ && o->target_ == t->target_ && oc.prop == tc.prop;
        if (same) {
          oc.live = false;
          took = true;
          break;
        }
      }
      if (oc.live) left = true;
    }
    // A tween that lost x but still moves y runs on; one that lost its last live channel is
    // killed, without onComplete.
    if (took && !left) o->kill();
  }
}

void Engine::killTweensOf(const void* target, bool complete) {
  if (!target) return;
  std::vector<Ref<Tween>> tweens = tweens_;
  for (auto& t : tweens)
    if (t->active_ && t->touches(target)) complete ? t->complete() : t->kill();
  std::vector<Ref<Sequence>> seqs = sequences_;
  for (auto& s : seqs)
    if (s->active_ && s->touches(target)) complete ? s->completeAll() : s->kill();
}

bool Engine::isTweening(const void* target) const {
  for (auto& t : tweens_)
    if (t->active_ && t->touches(target)) return true;
  for (auto& s : sequences_)
    if (s->active_ && s->touches(target)) return true;
  return false;
}

void Engine::clear() {
  // Killing drops callbacks and whatever they captured, and a destructor may add a new tween, so
  // this repeats until both lists stay empty.
  while (!tweens_.empty() || !sequences_.empty()) {
    auto tweens = std::move(tweens_);
    auto seqs = std::move(sequences_);
    tweens_.clear();
    sequences_.clear();
    for (auto& t : tweens) t->kill();
    for (auto& s : seqs) s->kill();
  }
}

// Shortcuts on the current runtime.

Ref<Tween> to(DisplayObject* target, double seconds, Vars vars) {
  auto t = make<Tween>(target, Ref<Object>(target), seconds, std::move(vars), false);
  Runtime::current().tweens().add(t);
  return t;
}

Ref<Tween> from(DisplayObject* target, double seconds, Vars vars) {
  auto t = make<Tween>(target, Ref<Object>(target), seconds, std::move(vars), true);
  Runtime::current().tweens().add(t);
  return t;
}

Ref<Tween> toFields(Ref<Object> owner, double seconds, Vars vars) {
  // The cast has to come before owner is moved from. If it gives null, the constructor ignores
  // vars.props and only the fields animate.
  auto* d = dynamic_cast<DisplayObject*>(owner.get());
  auto t = make<Tween>(d, std::move(owner), seconds, std::move(vars), false);
  Runtime::current().tweens().add(t);
  return t;
}

Ref<Sequence> sequence() { return make<Sequence>(); }

void killTweensOf(const void* target, bool complete) {
  if (Runtime::exists()) Runtime::current().tweens().killTweensOf(target, complete);
}

bool isTweening(const void* target) { return Runtime::exists() && Runtime::current().tweens().isTweening(target); }

}  // namespace rt::tween
