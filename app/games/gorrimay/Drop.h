#pragma once
// Where a released wing goes: the nearest pig alone decides.
#include <vector>

#include "games/gorrimay/Pig.h"
#include "games/gorrimay/Wing.h"

namespace games::gorrimay {

struct Drop {
  static constexpr double NEAREST = 1000;  // pigs farther away are not counted
  static constexpr double LAND = 100;      // a wing lands only nearer than this

  enum class Verdict { Miss, Right, Wrong };
  Verdict verdict = Verdict::Miss;
  rt::Ref<Pig> pig;  // the nearest pig, when one is nearer than NEAREST

  // Right or Wrong when the nearest pig is nearer than LAND and its slot of the
  // wing's kind is free; then the wing's text against the pig's initial or final.
  static Drop judge(const Wing& wing, const std::vector<rt::Ref<Pig>>& pigs);
};

}  // namespace games::gorrimay
