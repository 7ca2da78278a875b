#pragma once
// Ownership scopes for callbacks. Timers, tweens and listeners remember the
// scope that was current when they were made, and run their callbacks inside
// it; once a scope is closed none of them is called again. Closing a scope
// also ends the singletons made for it (rt/core/Singletons.h).
#include <cstdint>
#include <functional>

namespace rt::scope {

using Id = std::uint64_t;  // 0 is the app-wide scope, never closed

Id open();
void close(Id id);
bool alive(Id id);
Id current();

// Called after each scope closes, once its singletons have ended (hosts give
// memory back then). watch returns a handle for unwatch.
std::uint64_t watch(std::function<void(Id)> closed);
void unwatch(std::uint64_t handle);

class Guard {
 public:
  explicit Guard(Id id);
  ~Guard();
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  Id saved_;
};

}  // namespace rt::scope
