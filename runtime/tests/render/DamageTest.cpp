// Partial redraws: what a change damages, and that it equals a full redraw.
#include <gtest/gtest.h>

#include <functional>

#include "Scenes.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Filter.h"

using namespace rt;

namespace {

// A fresh scene for each test, drawn by a renderer of the stage's own size. The constructor joins
// the members into one tree, and the order of the addChild calls is the order of drawing. Tests
// change members directly and then render again.
struct World {
  Ref<Stage> stageRef = make<Stage>(320, 240);
  // Members initialise in declaration order, so stageRef must stay above this reference, which
  // points into it.
  Stage& stage = *stageRef;
  CairoRenderer renderer{320, 240};
  Ref<Sprite> group = make<Sprite>();
  Ref<Shape> a = scenes::rect(20, 20, 40, 30, 0xFF8A3D);
  Ref<Shape> b = scenes::rect(200, 150, 50, 50, 0x4CB5F5);
  Ref<Shape> under = scenes::rect(10, 10, 120, 90, 0x9BD770);
  Ref<Shape> maskShape = scenes::rect(150, 20, 60, 60, 0xFFFFFF);
  Ref<Sprite> masked = make<Sprite>();
  Ref<TextField> text = scenes::label("你好 Hello", 160, 120, 20);
  Ref<BitmapData> pixels = make<BitmapData>(16, 16, true, 0xFF5FAE3E);
  Ref<Bitmap> picture = make<Bitmap>(pixels);
  // A big picture seen through a window that lives in another branch.
  Ref<Sprite> seen = make<Sprite>();
  // Covers x 0 to 300 and y 120 to 240. The window sits at x 40 to 70 and y 170 to 200 on the
  // stage, so the picture fills it from behind.
  Ref<Shape> seenPicture = scenes::rect(0, 120, 300, 120, 0x7E57C2);
  Ref<Sprite> lens = make<Sprite>();
  Ref<Shape> window = scenes::rect(0, 0, 30, 30, 0xFFFFFF);
  World() {
    stage.setColor(0xFFF8E7);
    stage.addChild(under);
    stage.addChild(group);
    group->addChild(a);
    group->addChild(text);
    stage.addChild(b);
    masked->addChild(scenes::rect(130, 0, 120, 100, 0xF25C54));
    // The mask is a child of the very sprite it masks, unlike window below, which hangs under
    // lens.
    masked->addChild(maskShape);
    masked->setMask(maskShape.get());
    stage.addChild(masked);
    b->setFilters({Filter::makeGlow({})});
    picture->setX(270);
    picture->setY(10);
    stage.addChild(picture);
    seen->addChild(seenPicture);
    stage.addChild(seen);
    lens->setX(40);
    lens->setY(170);
    lens->addChild(window);
    stage.addChild(lens);
    // Moving lens now changes what seen shows although seen and its child stay untouched, so the
    // renderer has to follow the link from mask to masked object.
    seen->setMask(window.get());
  }
};

// The bounding box of the list. It may span gaps that none of the rectangles cover, which makes a
// "does not touch" check on it stricter than one on each rectangle.
Rectangle unionOf(const std::vector<Rectangle>& rs) {
  Rectangle u;
  for (auto& r : rs) u = u.unite(r);
  return u;
}

// True when a single rectangle holds the whole of r. Two rectangles that cover r only between them
// give false.
bool covers(const std::vector<Rectangle>& rs, const Rectangle& r) {
  for (auto& d : rs)
    if (d.intersection(r) == r) return true;
  return false;
}

}  // namespace

TEST(Damage, IdleFrameDrawsNothing) {
  World w;
  EXPECT_FALSE(w.renderer.render(w.stage).empty());
  EXPECT_GT(w.renderer.lastStats().objectsDrawn, 0);
  // Nothing changed since the first render, so the list is empty and the statistics start again
  // from zero instead of adding up.
  EXPECT_TRUE(w.renderer.render(w.stage).empty());
  EXPECT_EQ(w.renderer.lastStats().objectsDrawn, 0);
  EXPECT_EQ(w.renderer.lastStats().damagedArea, 0);
}

TEST(Damage, MovingOneShapeDamagesItsOldAndNewPlaceOnly) {
  World w;
  w.renderer.render(w.stage);
  // Taken before the move, since getBounds answers for the current position: x 20 to 60, y 20 to
  // 50. Afterwards it is x 50 to 90, y 30 to 60.
  Rectangle before = w.a->getBounds(&w.stage);
  w.a->setX(w.a->x() + 30);
  w.a->setY(w.a->y() + 10);
  Rectangle after = w.a->getBounds(&w.stage);
  auto damage = w.renderer.render(w.stage);
  ASSERT_FALSE(damage.empty());
  EXPECT_TRUE(covers(damage, before));
  EXPECT_TRUE(covers(damage, after));
  EXPECT_FALSE(unionOf(damage).intersects(w.b->getBounds(&w.stage)));
  // The two places together span 70 x 40 = 2800, so the limit is 7000 of the stage's 76800 pixels.
  // That leaves room for margins but not for a full redraw.
  EXPECT_LT(w.renderer.lastStats().damagedArea, 2.5 * before.unite(after).width * before.unite(after).height);
}

// Every kind of change: the partial redraw equals a full one pixel for pixel.
TEST(Damage, PartialRedrawEqualsFullRedraw) {
  struct Case {
    const char* name;
    std::function<void(World&)> change;
  };
  const Case cases[] = {
      {"move",
       [](World& w) {
         w.a->setX(63);
         // The half pixel leaves the top and bottom rows partly covered, so the damage has to take
         // in whole pixels at both edges.
         w.a->setY(41.5);
       }},
      {"move fraction", [](World& w) { w.a->setX(20.3); }},
      {"rotate", [](World& w) { w.a->setRotation(30); }},
      {"scale", [](World& w) { w.group->setScaleX(1.5); }},
      {"alpha", [](World& w) { w.group->setAlpha(0.5); }},
      {"hide", [](World& w) { w.under->setVisible(false); }},
      {"text", [](World& w) { w.text->setText("再见 Bye"); }},
      {"graphics",
       [](World& w) {
         // The circle reaches 8 + 2 = 10 from its centre and stays within the 40 x 30 rectangle.
         // The bounds do not grow, so the damage has to come from the changed drawing.
         w.a->graphics().lineStyle(4, 0x1D6FA5);
         w.a->graphics().drawCircle(10, 10, 8);
       }},
      {"remove", [](World& w) { w.group->removeChild(w.a.get()); }},
      {"reorder", [](World& w) { w.stage.setChildIndex(w.under.get(), w.stage.numChildren() - 1); }},
      {"mask moves", [](World& w) { w.maskShape->setX(170); }},
      {"masked content moves", [](World& w) { w.seenPicture->setX(-17); }},
      {"window in another branch moves", [](World& w) { w.lens->setX(90); }},
      {"window and masked content move",
       [](World& w) {
         // Mask and content change in one frame. The window goes to x 120 to 150, and the picture,
         // now x -40 to 260, still fills it.
         w.lens->setX(120);
         w.seenPicture->setX(-40);
       }},
      {"mask taken off", [](World& w) { w.seen->setMask(nullptr); }},
      {"glowing object moves", [](World& w) { w.b->setX(180); }},
      {"glow changes",
       [](World& w) {
         GlowFilter g;
         g.color = 0x00FF00;
         w.b->setFilters({Filter::makeGlow(g)});
       }},
      {"glowing object redrawn", [](World& w) { w.b->graphics().drawCircle(0, 0, 10); }},
      {"bitmap pixels",
       [](World& w) {
         // No display object is touched: the change has to be noticed through the pixel data that
         // picture shows.
         w.pixels->fillRect({4, 4, 8, 8}, 0xFFF25C54);
       }},
      {"stage colour", [](World& w) { w.stage.setColor(0x1D6FA5); }},
      {"cached group moves",
       [](World& w) {
         // The flag is set after the first render, so the switch to a cache and the move fall into
         // the same frame.
         w.group->setCacheAsBitmap(true);
         w.group->setX(12);
       }},
      {"inside a cached group",
       [](World& w) {
         w.group->setCacheAsBitmap(true);
         w.a->setX(5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new World for each case keeps the changes from piling up.
    World w;
    // Puts the unchanged scene on the surface. Without it the next render would be a full one and
    // the comparison would prove nothing.
    w.renderer.render(w.stage);
    c.change(w);
    w.renderer.render(w.stage);
    // A copy, taken before the full redraw paints over the same surface.
    auto partial = scenes::snapshot(w.renderer);
    w.renderer.invalidateAll();
    w.renderer.render(w.stage);
    EXPECT_TRUE(partial == scenes::snapshot(w.renderer));
    EXPECT_TRUE(w.renderer.render(w.stage).empty());
  }
}

// What moves under a mask shows only through it: the damage stays inside the
// mask's bounds, wherever in the tree the mask is.
TEST(Damage, ContentMovingUnderAMaskDamagesOnlyTheMasksPlace) {
  World w;
  w.renderer.render(w.stage);
  // The picture has one flat colour and still fills the window, so the visible pixels come out the
  // same. Damage is reported for the change itself, not for a difference in pixels.
  w.seenPicture->setX(-25);
  auto damage = w.renderer.render(w.stage);
  ASSERT_FALSE(damage.empty());
  Rectangle window = w.window->getBounds(&w.stage);
  EXPECT_TRUE(covers(damage, window));
  // The window is 30 x 30, so the limit is 2 * 34 * 34 = 2312, far below the picture's 36000.
  EXPECT_LT(w.renderer.lastStats().damagedArea, 2 * (window.width + 4) * (window.height + 4));
  // The window moving damages its old and its new place only.
  w.lens->setX(w.lens->x() + 100);
  damage = w.renderer.render(w.stage);
  // The variable still holds the bounds from before the move, x 40 to 70. The next line asks for
  // the new ones, x 140 to 170.
  EXPECT_TRUE(covers(damage, window));
  EXPECT_TRUE(covers(damage, w.window->getBounds(&w.stage)));
  EXPECT_LT(w.renderer.lastStats().damagedArea, 3 * (window.width + 4) * (window.height + 4));
}

TEST(Damage, HiddenObjectIsNotDrawn) {
  Ref<Stage> stageRef = make<Stage>(40, 40);
  Stage& stage = *stageRef;
  stage.setColor(0xFFFFFF);
  auto s = scenes::rect(10, 10, 20, 20, 0xFF0000);
  s->setVisible(false);
  stage.addChild(s);
  CairoRenderer r(40, 40);
  r.render(stage);
  EXPECT_EQ(scenes::pixel(r, 20, 20), 0xFFFFFFFFu);
  s->setVisible(true);
  r.render(stage);
  EXPECT_EQ(scenes::pixel(r, 20, 20), 0xFFFF0000u);
}

TEST(Damage, CachedGroupIsBlittedWhenItMoves) {
  int drawn[2];
  for (bool cached : {false, true}) {
    World w;
    w.group->setCacheAsBitmap(cached);
    w.renderer.render(w.stage);
    // A whole-pixel move, so the raster can be copied without resampling.
    w.group->setX(w.group->x() + 7);
    w.renderer.render(w.stage);
    // The bool serves as the index: 0 without the cache, 1 with it. The count covers the second
    // render alone.
    drawn[cached] = w.renderer.lastStats().objectsDrawn;
  }
  // The shape and the text inside come from the group's raster.
  EXPECT_EQ(drawn[true], drawn[false] - 2);
}

TEST(Damage, AddingOrRemovingAChildDamagesOnlyItsPlace) {
  World w;
  w.renderer.render(w.stage);
  auto dot = scenes::rect(290, 200, 10, 10, 0x3A2E2A);
  Rectangle place = {290, 200, 10, 10};
  // Both steps share one world, so the second removes what the first added. By then the dot is out
  // of the tree, and its old place must come from what the renderer remembers.
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step ? "remove" : "add");
    if (step == 0) w.stage.addChild(dot);
    else w.stage.removeChild(dot.get());
    auto damage = w.renderer.render(w.stage);
    ASSERT_FALSE(damage.empty());
    EXPECT_TRUE(covers(damage, place));
    EXPECT_LT(w.renderer.lastStats().damagedArea, 20 * 20);
    auto partial = scenes::snapshot(w.renderer);
    w.renderer.invalidateAll();
    w.renderer.render(w.stage);
    EXPECT_TRUE(partial == scenes::snapshot(w.renderer));
  }
}
