// Cached rasters: made on the second sight of a look, kept under one budget,
// never made for objects the size of a backdrop.
#include <gtest/gtest.h>

#include "Scenes.h"

using namespace rt;

namespace {

struct BudgetGuard {
  std::size_t was = CairoRenderer::rasterBudget();
  ~BudgetGuard() { CairoRenderer::setRasterBudget(was); }
};

// Bytes of the raster of a 40 x 40 rectangle at a whole-pixel place: 2 px of room all round.
constexpr std::size_t kRectBytes = 44 * 4 * 44;

// The partial redraw on screen equals a full one, within compositing's rounding.
void expectSameAsFullRedraw(CairoRenderer& r, Stage& stage) {
  auto partial = scenes::snapshot(r);
  r.invalidateAll();
  r.render(stage);
  EXPECT_LE(scenes::maxDifference(partial, scenes::snapshot(r)), 1);
}

}  // namespace

TEST(Raster, MadeWhenTheSameLookComesBack) {
  ASSERT_EQ(CairoRenderer::liveRasterBytes(), 0u) << "rasters left by another test";
  auto stage = make<Stage>(200, 60);
  stage->setColor(0xFFF8E7);
  auto a = scenes::rect(10, 10, 40, 40, 0xFF8A3D);
  auto b = scenes::rect(110, 10, 40, 40, 0x4CB5F5);
  stage->addChild(a);
  stage->addChild(b);
  CairoRenderer r(200, 60);
  r.render(*stage);
  EXPECT_EQ(CairoRenderer::liveRasterBytes(), 0u);  // first sight: straight onto the stage
  stage->setColor(0x9BD770);                        // everything drawn again, unchanged
  r.render(*stage);
  EXPECT_EQ(CairoRenderer::liveRasterBytes(), 2 * kRectBytes);
  EXPECT_EQ(r.lastStats().cacheHits, 0);
  a->setX(17);  // a whole-pixel move: the same look
  r.render(*stage);
  EXPECT_EQ(r.lastStats().cacheHits, 1);
  expectSameAsFullRedraw(r, *stage);
  a->setX(17.5);  // a new look: drawn straight again, its raster let go
  b->setX(111);
  r.render(*stage);
  EXPECT_EQ(CairoRenderer::liveRasterBytes(), kRectBytes);
}

TEST(Raster, BudgetDropsTheLeastRecentlyComposited) {
  ASSERT_EQ(CairoRenderer::liveRasterBytes(), 0u) << "rasters left by another test";
  BudgetGuard guard;
  CairoRenderer::setRasterBudget(3 * kRectBytes);
  auto stage = make<Stage>(320, 60);
  stage->setColor(0xFFF8E7);
  std::vector<Ref<Shape>> rects;
  for (int i = 0; i < 6; ++i) {
    rects.push_back(scenes::rect(10 + 50 * i, 10, 40, 40, 0x102030u * unsigned(i + 1)));
    stage->addChild(rects.back());
  }
  CairoRenderer r(320, 60);
  r.render(*stage);
  stage->setColor(0x9BD770);
  r.render(*stage);  // rasters for the first three; no room for the rest
  EXPECT_EQ(CairoRenderer::liveRasterBytes(), 3 * kRectBytes);
  // One rectangle moved a pixel a frame: whether it came from its raster.
  struct Step {
    int moved;
    bool hit;
  };
  const Step steps[] = {
      {5, false},              // made: rectangle 0, composited longest ago, makes room
      {1, true},  {0, false},  // made again, dropping rectangle 2
      {5, true},  {2, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.moved);
    rects[s.moved]->setX(rects[s.moved]->x() + 1);
    r.render(*stage);
    EXPECT_EQ(r.lastStats().objectsDrawn, 1);
    EXPECT_EQ(r.lastStats().cacheHits, s.hit ? 1 : 0);
    EXPECT_LE(CairoRenderer::liveRasterBytes(), 3 * kRectBytes);
  }
  expectSameAsFullRedraw(r, *stage);
}

TEST(Raster, BackdropsAreDrawnDirectlyWithinTheDamage) {
  ASSERT_EQ(CairoRenderer::liveRasterBytes(), 0u) << "rasters left by another test";
  auto stage = make<Stage>(1024, 768);
  auto backdrop = make<Shape>();
  backdrop->graphics().beginFill(0x7E57C2);
  backdrop->graphics().drawRoundRect(0, 0, 900, 700, 40);
  backdrop->graphics().endFill();
  stage->addChild(backdrop);
  auto dot = scenes::rect(300, 300, 40, 40, 0xF25C54);
  stage->addChild(dot);
  CairoRenderer r(1024, 768);
  r.render(*stage);
  stage->setColor(0x1D6FA5);
  r.render(*stage);
  EXPECT_EQ(CairoRenderer::liveRasterBytes(), kRectBytes);  // the dot's only
  dot->setX(301);
  r.render(*stage);
  EXPECT_EQ(r.lastStats().objectsDrawn, 2);
  EXPECT_EQ(r.lastStats().cacheHits, 1);
  EXPECT_LT(r.lastStats().damagedArea, 50 * 50);
  EXPECT_EQ(CairoRenderer::liveRasterBytes(), kRectBytes);
  expectSameAsFullRedraw(r, *stage);
}
