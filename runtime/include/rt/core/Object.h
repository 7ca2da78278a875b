#pragma once
// Intrusive reference counting for every runtime object.
// Ref<T> owns, Weak<T> observes; counts are non-atomic (one UI thread).
#include <cstddef>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>

namespace rt {

struct WeakBlock {
  class Object* obj = nullptr;
  int weakRefs = 0;
};

// Drops one weak ref; frees the block once the object and every weak ref are gone.
// Out of line, so the compiler never sees two copies freeing one block.
void releaseWeakBlock(WeakBlock* b) noexcept;

class Object {
 public:
  // Pinned while its constructor runs, so a Ref taken there (a dispatch in a
  // subtree being built) never frees it; make<T>() ends the pin.
  static constexpr int kConstructionPin = 1 << 20;
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  void retain() const noexcept { ++refs_; }
  void release() const noexcept {
    if (--refs_ == 0) destroySelf();
  }
  int refCount() const noexcept { return refs_; }
  // For objects made with new instead of make<T>(): ends the construction pin.
  void endConstruction() noexcept {
    if (refs_ >= kConstructionPin) refs_ -= kConstructionPin;
  }

  WeakBlock* weakBlock() const;

  // Set by make<T>() so live counts are per most-derived class.
  void trackLive(const std::type_info& t);

 private:
  void destroySelf() const noexcept;
  mutable int refs_ = kConstructionPin;
  mutable WeakBlock* weak_ = nullptr;
  mutable bool weakHeld_ = false;
  const std::type_info* liveType_ = nullptr;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  Ref(const Ref& o) : p_(o.p_) {
    if (p_) p_->retain();
  }
  Ref(Ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : p_(o.get()) {
    if (p_) p_->retain();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(Ref<U>&& o) noexcept : p_(o.detach()) {}
  ~Ref() {
    if (p_) p_->release();
  }

  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  T& operator*() const noexcept { return *p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }
  T* detach() noexcept {
    T* p = p_;
    p_ = nullptr;
    return p;
  }
  void reset() { Ref().swap(*this); }
  void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return p_ == o.get();
  }
  bool operator==(const T* o) const { return p_ == o; }
  bool operator==(std::nullptr_t) const { return p_ == nullptr; }
  bool operator<(const Ref& o) const { return p_ < o.p_; }

 private:
  T* p_ = nullptr;
};

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* p) { assign(p); }
  Weak(const Ref<T>& r) { assign(r.get()); }
  Weak(const Weak& o) {
    b_ = o.b_;
    if (b_) ++b_->weakRefs;
  }
  Weak& operator=(const Weak& o) {
    if (this != &o) {
      drop();
      b_ = o.b_;
      if (b_) ++b_->weakRefs;
    }
    return *this;
  }
  Weak& operator=(T* p) {
    drop();
    assign(p);
    return *this;
  }
  ~Weak() { drop(); }

  // The object, or null once it is gone.
  T* get() const { return b_ && b_->obj ? static_cast<T*>(b_->obj) : nullptr; }
  Ref<T> lock() const { return Ref<T>(get()); }
  bool expired() const { return get() == nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { drop(); }

 private:
  void assign(T* p) {
    if (p) {
      b_ = p->weakBlock();
      ++b_->weakRefs;
    }
  }
  void drop() {
    if (b_) releaseWeakBlock(b_);
    b_ = nullptr;
  }
  WeakBlock* b_ = nullptr;
};

template <class T, class... A>
Ref<T> make(A&&... a) {
  T* p = new T(std::forward<A>(a)...);
  p->endConstruction();
  p->trackLive(typeid(T));
  return Ref<T>(p);
}

template <class T, class U>
Ref<T> cast(const Ref<U>& r) {
  return Ref<T>(dynamic_cast<T*>(r.get()));
}

namespace live {
// Objects made with make<T>() and not yet destroyed, per class.
int count(const std::type_info& t);
template <class T>
int count() {
  return count(typeid(T));
}
int total();
std::map<std::string, int> snapshot();
}  // namespace live

}  // namespace rt
