// Filters and masks, checked on single pixels.
#include <gtest/gtest.h>

#include "Scenes.h"
#include "rt/display/Filter.h"

using namespace rt;

TEST(Look, ColorMatrixMapsAPixel) {
  struct Case {
    // Four rows of five, for red, green, blue and alpha out. A row holds the weights of the four
    // input channels and then an offset in steps of 0 to 255. For 0x804020 the first matrix takes
    // red from blue (0x20) and blue from red (0x80), giving 0x204080.
    std::array<double, 20> m;
    // The input is 0xRRGGBB, the output 0xAARRGGBB as it lies on the stage.
    std::uint32_t in, out;
  };
  const Case cases[] = {
      // red and blue swapped
      {{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 0x804020, 0xFF204080},
      // grey by the green channel, plus an offset on blue
      {{0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 16, 0, 0, 0, 1, 0}, 0x804020, 0xFF404050},
      // half alpha over a white stage
      {{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0.5, 0}, 0x000000, 0xFF808080},
  };
  for (const Case& c : cases) {
    Ref<Stage> stageRef = make<Stage>(20, 20);
    Stage& stage = *stageRef;
    stage.setColor(0xFFFFFF);
    auto s = scenes::rect(0, 0, 20, 20, c.in);
    s->setFilters({Filter::makeColorMatrix({c.m})});
    stage.addChild(s);
    CairoRenderer r(20, 20);
    r.render(stage);
    EXPECT_TRUE(scenes::near(scenes::pixel(r, 10, 10), c.out, 1)) << std::hex << scenes::pixel(r, 10, 10);
  }
}

TEST(Look, GlowTintsAroundTheObjectOnly) {
  Ref<Stage> stageRef = make<Stage>(100, 100);
  Stage& stage = *stageRef;
  stage.setColor(0xFFFFFF);
  auto s = scenes::rect(30, 30, 40, 40, 0x0000FF);
  GlowFilter g;
  g.color = 0xFF0000;
  g.blurX = g.blurY = 10;
  s->setFilters({Filter::makeGlow(g)});
  stage.addChild(s);
  CairoRenderer r(100, 100);
  r.render(stage);
  EXPECT_EQ(scenes::pixel(r, 50, 50), 0xFF0000FFu);  // the object on top
  // Three pixels left of the object, within the blur of 10. Red over white keeps the red channel
  // high and pulls blue down, which the next two checks measure.
  std::uint32_t halo = scenes::pixel(r, 27, 50);
  EXPECT_GT((halo >> 16) & 0xFF, 0xF0u);
  EXPECT_LT(halo & 0xFF, 0xE0u);  // white turned red
  // 25 pixels away from the object on both axes, beyond the reach of the glow.
  EXPECT_EQ(scenes::pixel(r, 5, 5), 0xFFFFFFFFu);
}

TEST(Look, MaskClipsToItsShape) {
  Ref<Stage> stageRef = make<Stage>(100, 100);
  Stage& stage = *stageRef;
  stage.setColor(0xFFFFFF);
  auto holder = make<Sprite>();
  holder->addChild(scenes::rect(0, 0, 100, 100, 0x00FF00));
  auto m = make<Shape>();
  // The colour of a mask does not matter, only its shape.
  m->graphics().beginFill(0);
  m->graphics().drawCircle(0, 0, 20);
  m->setX(50);
  m->setY(50);
  stage.addChild(holder);
  stage.addChild(m);
  holder->setMask(m.get());
  CairoRenderer r(100, 100);
  r.render(stage);
  // The mask is black and lies above the holder, so green here also shows that it was not painted
  // over the content.
  EXPECT_EQ(scenes::pixel(r, 50, 50), 0xFF00FF00u);
  EXPECT_EQ(scenes::pixel(r, 10, 10), 0xFFFFFFFFu);  // outside the mask
  EXPECT_EQ(scenes::pixel(r, 50, 25), 0xFFFFFFFFu);  // the mask itself is not drawn
}

TEST(Look, AlphaGroupsOverlappingChildren) {
  Ref<Stage> stageRef = make<Stage>(60, 30);
  Stage& stage = *stageRef;
  stage.setColor(0xFFFFFF);
  auto g = make<Sprite>();
  g->addChild(scenes::rect(0, 0, 40, 30, 0x000000));
  g->addChild(scenes::rect(20, 0, 40, 30, 0x000000));
  // The rectangles overlap at x 20 to 40. Fading each by itself would leave about 0x40 there,
  // against 0x80 elsewhere.
  g->setAlpha(0.5);
  stage.addChild(g);
  CairoRenderer r(60, 30);
  r.render(stage);
  // The overlap is no darker than the rest: the group fades as one.
  EXPECT_TRUE(scenes::near(scenes::pixel(r, 30, 15), scenes::pixel(r, 10, 15), 1));
  EXPECT_TRUE(scenes::near(scenes::pixel(r, 10, 15), 0xFF808080, 1));
}

TEST(Look, EmojiKeepTheirColoursAndTextTakesItsOwn) {
  Ref<Stage> stageRef = make<Stage>(120, 60);
  Stage& stage = *stageRef;
  stage.setColor(0xFFFFFF);
  stage.addChild(scenes::label("🐷", 0, 0, 40, 0x000000));
  stage.addChild(scenes::label("国", 60, 0, 40, 0x0000FF));
  CairoRenderer r(120, 60);
  r.render(stage);
  bool pink = false, blue = false;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) {
      std::uint32_t p = scenes::pixel(r, x, y);
      int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, b = p & 0xFF;
      // One matching pixel is enough, as the glyph depends on the installed font. Black text on
      // white gives greys with equal channels, which can't pass this test.
      if (x < 60 && red > 200 && green < 190 && b > 120) pink = true;
      // A pixel fully inside a stroke has the pure text colour. Paler edge pixels fail on red and
      // green.
      if (x >= 60 && b > 200 && red < 40 && green < 40) blue = true;
    }
  EXPECT_TRUE(pink);
  EXPECT_TRUE(blue);
}

// A faded group drawn offscreen (inside a cached group or a filtered one) fades the same.
TEST(Look, FadedGroupInsideOffscreenDrawing) {
  // 0 draws straight onto the stage, 1 goes through a cached group, 2 through a colour matrix with
  // its default values.
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    Ref<Stage> stageRef = make<Stage>(200, 100);
    Stage& stage = *stageRef;
    stage.setColor(0xFFFFFF);
    auto outer = make<Sprite>();
    auto faded = make<Sprite>();
    faded->addChild(scenes::rect(0, 0, 40, 40, 0x000000));
    faded->addChild(scenes::rect(20, 0, 40, 40, 0x000000));
    faded->setAlpha(0.5);
    // Away from the origin, so a wrong offset between the offscreen surface and the stage would
    // miss the pixels checked below.
    faded->setX(100);
    faded->setY(30);
    outer->addChild(faded);
    if (kind == 1) outer->setCacheAsBitmap(true);
    if (kind == 2) outer->setFilters({Filter::makeColorMatrix({})});
    stage.addChild(outer);
    CairoRenderer r(200, 100);
    r.render(stage);
    // x 130 lies where the children overlap and x 110 in the first child alone. Fading the group
    // twice would give about 0xBF, and fading each child about 0x40 in the overlap.
    EXPECT_TRUE(scenes::near(scenes::pixel(r, 130, 50), 0xFF808080, 1)) << std::hex << scenes::pixel(r, 130, 50);
    EXPECT_TRUE(scenes::near(scenes::pixel(r, 110, 50), 0xFF808080, 1));
  }
}

TEST(Look, GlowVariants) {
  struct Case {
    const char* name;
    bool inner, knockout;
    // What is expected at x 50, the centre; at x 31, one pixel inside the left edge; and at x 27,
    // three pixels outside it. With knockout the object itself goes and just the glow stays.
    bool centreIsObject, edgeInsideTinted, haloOutside;
  };
  const Case cases[] = {
      {"outer", false, false, true, false, true},
      {"inner", true, false, true, true, false},
      {"outer knockout", false, true, false, false, true},
      {"inner knockout", true, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Stage> stageRef = make<Stage>(100, 100);
    Stage& stage = *stageRef;
    stage.setColor(0xFFFFFF);
    auto s = scenes::rect(30, 30, 40, 40, 0x0000FF);
    GlowFilter g;
    g.color = 0xFF0000;
    g.blurX = g.blurY = 10;
    g.inner = c.inner;
    g.knockout = c.knockout;
    s->setFilters({Filter::makeGlow(g)});
    stage.addChild(s);
    CairoRenderer r(100, 100);
    r.render(stage);
    // White fails on its blue channel and the blue object on its red one, so a pixel passes only
    // when clearly tinted.
    auto red = [](std::uint32_t p) { return ((p >> 16) & 0xFF) > 0xA0 && (p & 0xFF) < 0x90; };
    EXPECT_EQ(scenes::pixel(r, 50, 50) == 0xFF0000FFu, c.centreIsObject);
    EXPECT_EQ(red(scenes::pixel(r, 31, 50)), c.edgeInsideTinted) << std::hex << scenes::pixel(r, 31, 50);
    EXPECT_EQ(red(scenes::pixel(r, 27, 50)), c.haloOutside);
  }
}
