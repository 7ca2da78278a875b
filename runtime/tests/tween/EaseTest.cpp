// Easing curves: end points and values inside, including the back overshoot.
#include <gtest/gtest.h>

#include "rt/tween/Tween.h"

using namespace rt::tween;

namespace {

// Compares applyEase with known values at the quarter points and checks that each listed curve
// runs from 0 to 1. The Back curves leave that range on the way, so results must not be clamped,
// while progress is.
TEST(Ease, ValuesAtQuarterHalfAndThreeQuarters) {
  struct Case {
    Ease e;
    const char* name;
    double q1, half, q3;
  };
  // The In and Out forms mirror each other: in(t) = 1 - out(1 - t). BackIn at 0.25 is 1 -
  // 1.0641365625 = -0.0641365625.
  const Case cases[] = {
      {Ease::QuadOut, "QuadOut", 0.4375, 0.75, 0.9375},
      {Ease::QuadIn, "QuadIn", 0.0625, 0.25, 0.5625},
      {Ease::QuadInOut, "QuadInOut", 0.125, 0.5, 0.875},
      {Ease::Linear, "Linear", 0.25, 0.5, 0.75},
      {Ease::CircOut, "CircOut", 0.661437827766, 0.866025403784, 0.968245836552},
      {Ease::CircIn, "CircIn", 0.031754163448, 0.133974596216, 0.338562172234},
      {Ease::BackInOut, "BackInOut", -0.09968184375, 0.5, 1.09968184375},
      {Ease::BackOut, "BackOut", 0.8174096875, 1.0876975, 1.0641365625},
      {Ease::BackIn, "BackIn", -0.0641365625, -0.0876975, 0.1825903125},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(applyEase(c.e, 0), 0, 1e-12) << c.name;
    EXPECT_NEAR(applyEase(c.e, 1), 1, 1e-12) << c.name;
    EXPECT_NEAR(applyEase(c.e, 0.25), c.q1, 1e-9) << c.name;
    EXPECT_NEAR(applyEase(c.e, 0.5), c.half, 1e-9) << c.name;
    EXPECT_NEAR(applyEase(c.e, 0.75), c.q3, 1e-9) << c.name;
  }
}

TEST(Ease, ProgressOutsideTheUnitIntervalIsClamped) {
  EXPECT_EQ(applyEase(Ease::BackOut, -0.5), applyEase(Ease::BackOut, 0));
  // Without the clamp, sqrt(1 - (t - 1)^2) at t = 2 would fall back to 0.
  EXPECT_EQ(applyEase(Ease::CircOut, 2), 1);
}

}  // namespace
