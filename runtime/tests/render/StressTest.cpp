// Many frames of random edits: every partial redraw equals a full one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "Scenes.h"
#include "rt/display/Filter.h"

using namespace rt;

TEST(Damage, RandomEditsMatchFullRedraws) {
  auto stageRef = make<Stage>(200, 150);
  Stage& stage = *stageRef;
  stage.setColor(0xF6E3A1);
  // A fixed seed, so a failing frame comes back when the same build runs again.
  std::mt19937 rng(3);
  // Gives 0 to n - 1, and n must be above zero. pick(21) - 10 is thus a step from -10 to 10.
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  std::vector<Ref<Sprite>> holders;
  std::vector<Ref<DisplayObject>> things;
  for (int i = 0; i < 4; ++i) {
    auto h = make<Sprite>();
    h->setX(pick(120));
    h->setY(pick(80));
    stage.addChild(h);
    holders.push_back(h);
    // Three rectangles and then a label, so things[i * 4 + k] is child k of holder i, and 3, 7, 11
    // and 15 are the labels.
    for (int k = 0; k < 4; ++k) {
      Ref<DisplayObject> o = k == 3 ? Ref<DisplayObject>(scenes::label("字 ab", pick(60), pick(60), 16))
                                    : Ref<DisplayObject>(scenes::rect(pick(60), pick(60), 10 + pick(30), 10 + pick(30),
                                                                      0x102030u * unsigned(1 + pick(7))));
      h->addChild(o);
      things.push_back(o);
    }
  }
  // The mask starts out in holder 0 and masks holder 1, so it lies in another branch.
  holders[1]->setMask(things[0].get());
  // Child 1 of holder 1: a glowing object inside the masked group.
  things[5]->setFilters({Filter::makeGlow({})});
  CairoRenderer r(200, 150);
  r.render(stage);
  for (int frame = 0; frame < 150; ++frame) {
    SCOPED_TRACE(frame);
    for (int e = 0, n = 1 + pick(3); e < n; ++e) {
      DisplayObject& o = *things[pick(int(things.size()))];
      switch (pick(10)) {
        case 0: o.setX(o.x() + pick(21) - 10); break;
        // Quarter pixels, from -1 to 1, so edges often fall between pixels.
        case 1: o.setY(o.y() + (pick(9) - 4) * 0.25); break;
        case 2: o.setRotation(pick(90)); break;
        case 3: o.setAlpha(pick(2) ? 1 : 0.5); break;
        case 4: o.setVisible(!o.visible()); break;
        case 5: holders[pick(4)]->setX(pick(120)); break;
        case 6: {  // move to another holder, on top
          Ref<DisplayObject> keep(&o);
          // The mask can be picked too, and may land inside the holder it masks.
          holders[pick(4)]->addChild(keep);
          break;
        }
        case 7:
          // On a label the cast gives null and the edit is skipped; case 8 does the same for
          // shapes.
          if (auto* s = dynamic_cast<Shape*>(&o)) s->graphics().drawCircle(pick(30), pick(30), 4 + pick(8));
          break;
        case 8:
          if (auto* t = dynamic_cast<TextField*>(&o)) t->setText(pick(2) ? "字" : "文字 xyz");
          break;
        case 9: {  // a new shape takes the place of an old one, which is gone for good
          // The mask and the glowing object stay, so both features last through the run.
          if (&o == things[0].get() || o.filters().size()) break;
          auto* parent = o.parent();
          auto fresh = scenes::rect(pick(60), pick(60), 5 + pick(20), 5 + pick(20), 0x804020);
          // From here the list no longer holds the old object and its parent keeps it alive. That
          // is why the parent was fetched before, and why o must not be used after removeChild.
          for (auto& t : things)
            if (t.get() == &o) t = fresh;
          // The old object still counts as a child, and the index may equal numChildren, which
          // means on top.
          if (parent) parent->addChildAt(fresh, pick(parent->numChildren() + 1));
          if (parent) parent->removeChild(&o);
          break;
        }
      }
    }
    r.render(stage);
    auto partial = scenes::snapshot(r);
    // The next frame's partial redraw thus starts from a full one, and rounding can't add up over
    // the frames.
    r.invalidateAll();
    r.render(stage);
    // A full redraw draws every object straight onto the stage, a partial one
    // blits some from rasters: compositing may round one level apart.
    ASSERT_LE(scenes::maxDifference(partial, scenes::snapshot(r)), 1);
  }
}

TEST(Renderer, ResizeRedrawsEverything) {
  auto stage = make<Stage>(50, 40);
  stage->setColor(0x00FF00);
  CairoRenderer r(50, 40);
  r.render(*stage);
  // Shows that nothing was pending, so the damage below comes from the resize.
  EXPECT_TRUE(r.render(*stage).empty());
  r.resize(60, 30);
  EXPECT_EQ(r.width(), 60);
  EXPECT_EQ(r.height(), 30);
  auto damage = r.render(*stage);
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_EQ(damage[0], (Rectangle{0, 0, 60, 30}));
  // The last pixel of the new surface, at an x the old width of 50 did not have.
  EXPECT_EQ(scenes::pixel(r, 59, 29), 0xFF00FF00u);
}

// Degenerate objects draw nothing and never stop the rest from drawing.
TEST(Renderer, SurvivesDegenerateObjects) {
  struct Case {
    const char* name;
    std::function<void(Shape&)> spoil;
  };
  const Case cases[] = {
      {"scale 0", [](Shape& s) { s.setScaleX(0); }},
      {"nan position", [](Shape& s) { s.setX(std::nan("")); }},
      {"far away", [](Shape& s) { s.setX(1e12); }},
      {"huge",
       [](Shape& s) {
         s.setScaleX(1e9);
         s.setScaleY(1e9);
       }},
      {"flat with a glow",
       [](Shape& s) {
         s.setFilters({Filter::makeGlow({})});
         s.setScaleY(0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto stage = make<Stage>(40, 40);
    stage->setColor(0xFFFFFF);
    auto bad = scenes::rect(0, 0, 10, 10, 0x000000);
    auto good = scenes::rect(20, 20, 10, 10, 0xFF0000);
    stage->addChild(bad);
    stage->addChild(good);
    auto masked = scenes::rect(0, 20, 10, 10, 0x0000FF);
    stage->addChild(masked);
    // The spoiled shape is also a mask, so its bad geometry reaches the masking code as well.
    masked->setMask(bad.get());
    CairoRenderer r(40, 40);
    // Draws the shape while it is still sound, so the next render goes from a valid place to a
    // degenerate one.
    r.render(*stage);
    c.spoil(*bad);
    r.render(*stage);
    // A later partial redraw has to work too. The shape now covers x 21 to 31, with the pixel
    // checked at (25, 25) inside.
    good->setX(21);
    r.render(*stage);
    EXPECT_EQ(scenes::pixel(r, 25, 25), 0xFFFF0000u);
    // A mask is not painted, so this corner stays white even when the black shape is scaled over
    // the whole stage.
    EXPECT_EQ(scenes::pixel(r, 35, 5), 0xFFFFFFFFu);
  }
}
