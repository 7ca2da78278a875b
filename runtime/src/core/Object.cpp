#include "rt/core/Object.h"

#include <unordered_map>

namespace rt {

namespace {
std::unordered_map<const std::type_info*, int>& counts() {
  static auto* m = new std::unordered_map<const std::type_info*, int>();
  return *m;
}
}  // namespace

void releaseWeakBlock(WeakBlock* b) noexcept {
  if (--b->weakRefs == 0 && !b->obj) delete b;
}

Object::~Object() {
  if (weak_) {
    weak_->obj = nullptr;
    // destroySelf holds the block, so Weak members destroyed by derived
    // destructors cannot free it under us.
    if (weakHeld_) --weak_->weakRefs;
    if (weak_->weakRefs == 0) delete weak_;
  }
  if (liveType_) --counts()[liveType_];
}

void Object::destroySelf() const noexcept {
  // Weak refs see the object gone before any destructor runs, and refs taken
  // inside destructors (a dispatch pinning its target) never reach zero again.
  // The block is held until ~Object, so a weak ref dropped while destructors
  // run (a child's weak ref to its dying parent) cannot free it under us, and
  // one made while they run sees the object gone.
  if (weak_) {
    weak_->obj = nullptr;
    ++weak_->weakRefs;
    weakHeld_ = true;
  }
  refs_ = 1 << 30;
  delete this;
}

WeakBlock* Object::weakBlock() const {
  if (!weak_) {
    weak_ = new WeakBlock;
    // A weak ref made while destructors run sees the object gone at once.
    bool dying = refs_ >= (1 << 29);
    weak_->obj = dying ? nullptr : const_cast<Object*>(this);
  }
  return weak_;
}

void Object::trackLive(const std::type_info& t) {
  if (liveType_) return;
  liveType_ = &t;
  ++counts()[liveType_];
}

namespace live {
int count(const std::type_info& t) {
  for (auto& [k, v] : counts())
    if (*k == t) return v;
  return 0;
}
int total() {
  int n = 0;
  for (auto& [k, v] : counts()) n += v;
  return n;
}
std::map<std::string, int> snapshot() {
  std::map<std::string, int> out;
  for (auto& [k, v] : counts())
    if (v) out[k->name()] += v;
  return out;
}
}  // namespace live

}  // namespace rt
