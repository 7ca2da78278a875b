// Fitting the game's 1024 x 768 stage into each design size, letterboxed and stretched.
#include <gtest/gtest.h>

#include "shell/com/display/ui/game/GameFit.h"

namespace {

using shell::com::display::ui::game::GameFit;

struct FitCase {
  double W, H;
  bool letterbox;
  double x, y, sx, sy, w, h;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, ScaleBandsAndMask) {
  const FitCase& c = GetParam();
  GameFit f = GameFit::of(c.W, c.H, 1024, 768, c.letterbox);
  EXPECT_NEAR(f.x, c.x, 1e-9);
  EXPECT_NEAR(f.y, c.y, 1e-9);
  EXPECT_NEAR(f.scaleX, c.sx, 1e-12);
  EXPECT_NEAR(f.scaleY, c.sy, 1e-12);
  EXPECT_NEAR(f.width, c.w, 1e-9);
  EXPECT_NEAR(f.height, c.h, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, Fit,
                         ::testing::Values(FitCase{1024, 768, true, 0, 0, 1, 1, 1024, 768},
                                           FitCase{1024, 768, false, 0, 0, 1, 1, 1024, 768},
                                           FitCase{960, 640, true, 160.0 / 3, 0, 5.0 / 6, 5.0 / 6, 2560.0 / 3, 640},
                                           FitCase{960, 640, false, 0, 0, 0.9375, 5.0 / 6, 960, 640},
                                           FitCase{1136, 640, true, 424.0 / 3, 0, 5.0 / 6, 5.0 / 6, 2560.0 / 3, 640},
                                           FitCase{1136, 640, false, 0, 0, 1.109375, 5.0 / 6, 1136, 640}));

TEST(FitWide, AWiderGameIsCentredVertically) {
  GameFit f = GameFit::of(1024, 768, 2048, 768, true);
  EXPECT_DOUBLE_EQ(f.scaleX, 0.5);
  EXPECT_DOUBLE_EQ(f.scaleY, 0.5);
  EXPECT_DOUBLE_EQ(f.y, (768 - 384) / 2.0);
  EXPECT_DOUBLE_EQ(f.height, 384);
}

}  // namespace
