#pragma once
// A callback that does nothing once its owner is gone or torn down (its
// destory() ran): for a delayed call, a tween's end, a sound's end, a file
// read. The owner is held for the length of the call, so the callback may
// tear it down and still finish.
//   rt::setTimeout(guard(this, [this] { startPlay(); }), 1000);
//   vars.onComplete = guard(this, [this] { endMove(); });
// It does not know dispose(): a pooled object stops its own timers and tweens there.
#include <concepts>
#include <type_traits>
#include <utility>

#include "rt/core/Object.h"

namespace framework::utils {

template <class T, class F>
class Guarded {
 public:
  Guarded(T* owner, F fn) : owner_(owner), fn_(std::move(fn)) {}

  template <class... A>
  void operator()(A&&... args) const {
    rt::Ref<T> self = owner_.lock();
    if (!self || tornDown(*self)) return;
    fn_(std::forward<A>(args)...);
  }

 private:
  static bool tornDown(const T& o) {
    if constexpr (requires {
                    { o.isDestored() } -> std::convertible_to<bool>;
                  })
      return o.isDestored();
    else if constexpr (requires {
                         { o.destroyed() } -> std::convertible_to<bool>;
                       })
      return o.destroyed();
    else return false;
  }
  rt::Weak<T> owner_;
  mutable F fn_;
};

template <class T, class F>
Guarded<T, std::decay_t<F>> guard(T* owner, F&& fn) {
  return Guarded<T, std::decay_t<F>>(owner, std::forward<F>(fn));
}

template <class T, class F>
Guarded<T, std::decay_t<F>> guard(const rt::Ref<T>& owner, F&& fn) {
  return Guarded<T, std::decay_t<F>>(owner.get(), std::forward<F>(fn));
}

}  // namespace framework::utils
