// One scene compared with tests/golden/scene.png (KELVARA_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <cstdlib>

#include "Scenes.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Filter.h"

using namespace rt;

namespace {

// Fills a 480 x 320 stage with one example of many drawing features. Objects added later lie on
// top, so changing the order, a place or a colour here changes the picture and calls for a new
// reference image.
void buildScene(Stage& stage) {
  stage.setColor(0x8ED1FC);
  auto panel = make<Shape>();
  panel->graphics().lineStyle(4, 0xE0A040);
  panel->graphics().beginFill(0xFFF8E7);
  panel->graphics().drawRoundRect(0, 0, 300, 200, 48);
  panel->graphics().endFill();
  panel->setX(20);
  panel->setY(20);
  stage.addChild(panel);

  auto square = scenes::rect(0, 0, 60, 60, 0x43C463);
  square->setX(60);
  square->setY(60);
  // The rectangle is drawn from its own origin, so it turns about its top left corner at (60, 60),
  // not about its centre.
  square->setRotation(20);
  stage.addChild(square);

  auto ball = make<Shape>();
  Fill radial;
  radial.kind = Fill::Kind::Radial;
  radial.stops = {{0, 0xFFFFFF, 1}, {1, 0x1D6FA5, 1}};
  radial.p0 = {-10, -10};
  radial.p1 = {50, 0};
  ball->graphics().lineStyle(3, 0x1D6FA5);
  ball->graphics().beginGradientFill(radial);
  ball->graphics().drawCircle(0, 0, 36);
  ball->graphics().endFill();
  ball->setX(220);
  ball->setY(90);
  stage.addChild(ball);

  auto bar = make<Shape>();
  Fill linear;
  linear.kind = Fill::Kind::Linear;
  linear.stops = {{0, 0xFF8A3D, 1}, {1, 0xF25C54, 0.6}};
  // The gradient line runs along the full 200 pixels of the bar.
  linear.p0 = {0, 0};
  linear.p1 = {200, 0};
  bar->graphics().beginGradientFill(linear);
  bar->graphics().drawRect(0, 0, 200, 24);
  bar->graphics().endFill();
  bar->setX(60);
  bar->setY(180);
  stage.addChild(bar);

  auto wave = make<Shape>();
  wave->graphics().lineStyle(4, 0x7E57C2);
  wave->graphics().moveTo(0, 20);
  wave->graphics().curveTo(30, -20, 60, 20);
  // Starts at (60, 20), where the quadratic curve ended, so both kinds of curve lie in one stroked
  // path.
  wave->graphics().cubicCurveTo(80, 50, 110, -10, 140, 20);
  wave->setX(340);
  wave->setY(40);
  stage.addChild(wave);

  // Stripes seen through a round window.
  auto stripes = make<Sprite>();
  // Six stripes 10 wide, one each 20 pixels, with gaps that let the background through. On the
  // stage they span x 340 to 450.
  for (int i = 0; i < 6; ++i) stripes->addChild(scenes::rect(i * 20, 0, 10, 100, i % 2 ? 0xEC407A : 0xFFA726));
  stripes->setX(340);
  stripes->setY(90);
  auto window = make<Shape>();
  window->graphics().beginFill(0);
  // The circle covers x 355 to 445 and y 95 to 185, inside the striped area, so the round edge
  // comes from the mask alone.
  window->graphics().drawCircle(0, 0, 45);
  window->setX(400);
  window->setY(140);
  stage.addChild(stripes);
  stage.addChild(window);
  stripes->setMask(window.get());

  auto star = make<Shape>();
  star->graphics().beginFill(0xFFD54F);
  star->graphics().drawSvgPath("M 0 -30 L 9 -9 L 30 -9 L 13 5 L 19 28 L 0 14 L -19 28 L -13 5 L -30 -9 L -9 -9 Z");
  GlowFilter glow;
  glow.color = 0xFF8A3D;
  glow.blurX = glow.blurY = 12;
  glow.strength = 2;
  star->setFilters({Filter::makeGlow(glow)});
  star->setX(400);
  star->setY(250);
  stage.addChild(star);

  stage.addChild(scenes::label("小猪会飞", 40, 220, 32));
  auto latin = scenes::label("Hello, Kelvara!", 40, 265, 24, 0xFFFFFF);
  stage.addChild(latin);
  stage.addChild(scenes::label("🐷🐟🎲", 220, 250, 40));

  // Added last, so it blends with what is below: the panel, and the gradient bar where they
  // overlap at x 250 to 260, y 180 to 190.
  auto faded = scenes::rect(250, 140, 50, 50, 0x3A2E2A);
  faded->setAlpha(0.4);
  stage.addChild(faded);
}

}  // namespace

TEST(Golden, SceneMatchesTheReferenceImage) {
  Ref<Stage> stageRef = make<Stage>(480, 320);
  Stage& stage = *stageRef;
  buildScene(stage);
  CairoRenderer r(480, 320);
  r.render(stage);
  std::string golden = std::string(RT_TEST_DATA) + "/golden/scene.png";
  const char* update = std::getenv("KELVARA_UPDATE_GOLDEN");
  // Any value other than "1" leaves the file alone. After a rewrite the test goes on, so the new
  // file is read back and compared too.
  if (update && std::string(update) == "1") {
    ASSERT_TRUE(r.writePng(golden.c_str()));
  }
  auto want = BitmapData::fromPngFile(golden);
  ASSERT_TRUE(want) << "missing " << golden << " (run with KELVARA_UPDATE_GOLDEN=1)";
  // The loop below reads a fixed 480 x 320, so the size has to be settled first.
  ASSERT_EQ(want->width(), 480);
  ASSERT_EQ(want->height(), 320);
  int off = 0;
  // The stage colour is opaque, so the premultiplied pixels of the surface can be compared
  // directly with those of the image. Each channel may be off by 6.
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 480; ++x)
      if (!scenes::near(want->getPixel32(x, y), scenes::pixel(r, x, y), 6)) ++off;
  // A few anti-aliased edge pixels may move with library versions.
  EXPECT_LE(off, 480 * 320 / 1000) << off << " pixels differ";
}
