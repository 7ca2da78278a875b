#pragma once
// Singletons end with the scope that made them. An `I()` enrolls its
// teardown with a scope (rt/core/Scope.h) when it makes its instance: a game's
// scope when the game is running, else the app scope (0). A closing scope runs
// the teardowns enrolled with it, newest first; the app scope runs its own
// when the app ends (endScope(0)). Nobody keeps a list of singletons by hand.
#include <cstddef>

#include "rt/core/Scope.h"

namespace rt::singletons {

using End = void (*)();

// Enrolls `end` with `home`; an end enrolled elsewhere moves, one enrolled
// there already stays where it is in the order.
void enroll(scope::Id home, End end);
// Runs and forgets the ends enrolled with `home`, newest first, including any
// enrolled while they run.
void endScope(scope::Id home);
// How many ends are enrolled with `home`.
std::size_t count(scope::Id home);

// The body of an `I()`: makes the instance into `slot` when it is empty and
// enrolls `end` (which empties the slot) with `home`.
template <class Slot, class Make>
Slot& own(Slot& slot, Make make, End end, scope::Id home = scope::current()) {
  if (!slot) {
    slot = make();
    enroll(home, end);
  }
  return slot;
}

}  // namespace rt::singletons
