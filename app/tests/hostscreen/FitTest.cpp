// Fitting the game's 1024 x 768 stage into each design size, letterboxed and stretched.
#include <gtest/gtest.h>

#include "FitCases.h"
#include "shell/com/display/ui/game/GameFit.h"

namespace {

using hosttest::FIT_CASES;
using hosttest::FitCase;
using shell::com::display::ui::game::GameFit;

// Compares GameFit::of() with the shared table of expected positions, scales and sizes, then
// checks a game wider than the screen, which the table lacks.
class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, ScaleBandsAndMask) {
  const FitCase& c = GetParam();
  GameFit f = GameFit::of(c.w, c.h, 1024, 768, c.letterbox);
  EXPECT_NEAR(f.x, c.x, 1e-9);
  EXPECT_NEAR(f.y, c.y, 1e-9);
  EXPECT_NEAR(f.scaleX, c.sx, 1e-12);
  EXPECT_NEAR(f.scaleY, c.sy, 1e-12);
  EXPECT_NEAR(f.width, c.width, 1e-9);
  EXPECT_NEAR(f.height, c.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, Fit, ::testing::ValuesIn(FIT_CASES));

TEST(FitWide, AWiderGameIsCentredVertically) {
  // The width decides: 1024 / 2048 = 0.5 is less than 768 / 768 = 1. The height becomes 384, which
  // leaves bands of 192 above and below.
  GameFit f = GameFit::of(1024, 768, 2048, 768, true);
  EXPECT_DOUBLE_EQ(f.scaleX, 0.5);
  EXPECT_DOUBLE_EQ(f.scaleY, 0.5);
  EXPECT_DOUBLE_EQ(f.y, (768 - 384) / 2.0);
  EXPECT_DOUBLE_EQ(f.height, 384);
}

}  // namespace
