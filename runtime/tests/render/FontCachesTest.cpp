// Fonts held over from text drawn at a scale: counted, released past the
// budget, and releasing them changes nothing drawn.
#include <cairo.h>
#include <gtest/gtest.h>

#include "Scenes.h"
#include "rt/text/FontCaches.h"
#include "rt/text/TextLayout.h"

using namespace rt;
using text::FontCaches;

namespace {

text::LayoutParams emoji(double size) {
  text::LayoutParams p;
  p.text = "🐻🐼";
  p.format.size = size;
  return p;
}

// Draws layout onto cr scaled by k, as the renderer does.
void drawScaled(cairo_t* cr, const text::TextLayout& layout, double k) {
  cairo_save(cr);
  cairo_scale(cr, k, k);
  layout.draw(cr, 0, 0);
  cairo_restore(cr);
}

}  // namespace

TEST(FontCaches, CountsEachTextOnceAtEachScaleAndNotUnscaled) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 100);
  cairo_t* cr = cairo_create(s);
  text::TextLayout layout;
  layout.update(emoji(40));
  FontCaches::release();
  ASSERT_EQ(FontCaches::pending(), 0u);
  drawScaled(cr, layout, 1);
  EXPECT_EQ(FontCaches::pending(), 0u) << "unscaled";
  drawScaled(cr, layout, 1.5);
  const std::size_t once = FontCaches::pending();
  EXPECT_EQ(once, std::size_t(2 * 60 * 60 * 4)) << "two characters of 60 px";
  drawScaled(cr, layout, 1.5);
  EXPECT_EQ(FontCaches::pending(), once) << "the same scale again finds its font";
  drawScaled(cr, layout, 1.25);
  EXPECT_GT(FontCaches::pending(), once);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

// Text growing frame by frame makes a font each frame: past the budget the
// renderer lets the held-over ones go, and counts afresh.
TEST(FontCaches, AnimatedTextIsReleasedPastTheBudget) {
  Ref<Stage> stageRef = make<Stage>(400, 300);
  Stage& stage = *stageRef;
  auto t = scenes::label("🐻🐼", 10, 10, 60);
  stage.addChild(t);
  CairoRenderer r(400, 300);
  r.render(stage);
  FontCaches::release();
  const int before = FontCaches::releases();
  for (int i = 1; i <= 400 && FontCaches::releases() == before; ++i) {
    t->setScaleX(1 + i * 0.01);
    t->setScaleY(1 + i * 0.01);
    r.render(stage);
    ASSERT_LE(FontCaches::pending(), FontCaches::BUDGET) << "frame " << i;
  }
  EXPECT_EQ(FontCaches::releases(), before + 1);
  EXPECT_EQ(FontCaches::pending(), 0u);
}

TEST(FontCaches, ReleasingChangesNothingDrawn) {
  Ref<Stage> stageRef = make<Stage>(400, 200);
  Stage& stage = *stageRef;
  stage.setColor(0xFFFFFF);
  auto animal = scenes::label("🐷🐮", 10, 10, 50, 0x000000);
  animal->setScaleX(1.37);
  animal->setScaleY(1.37);
  auto word = scenes::label("小猪 pig", 200, 40, 30, 0x3366CC);
  word->setRotation(12);
  word->setScaleX(1.6);
  stage.addChild(animal);
  stage.addChild(word);
  CairoRenderer r(400, 200);
  r.render(stage);
  auto before = scenes::snapshot(r);
  FontCaches::release();
  r.invalidateAll();
  r.render(stage);
  EXPECT_EQ(scenes::maxDifference(before, scenes::snapshot(r)), 0);
}
