// Recorded drawing: fill and line semantics, shapes, SVG path data, bounds, hits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rt/display/Graphics.h"
#include "rt/display/Shape.h"

namespace {

using rt::Graphics;
using rt::Rectangle;

// Compares with a tolerance because curve bounds come from floating-point arithmetic and may miss
// the exact value slightly.
void expectRect(const Rectangle& r, Rectangle want, double eps = 1e-9) {
  EXPECT_NEAR(r.x, want.x, eps);
  EXPECT_NEAR(r.y, want.y, eps);
  EXPECT_NEAR(r.width, want.width, eps);
  EXPECT_NEAR(r.height, want.height, eps);
}

// bounds is the expected box of the fill alone. inside and outside are points to hit and to miss;
// several outside points lie within the box, so a test against the box alone would fail.
struct ShapeCase {
  const char* name;
  std::function<void(Graphics&)> draw;
  Rectangle bounds;
  std::vector<std::pair<double, double>> inside, outside;
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, BoundsAndHits) {
  const ShapeCase& c = GetParam();
  Graphics g;
  g.beginFill(0x123456);
  c.draw(g);
  g.endFill();
  expectRect(g.bounds(false), c.bounds, 1e-6);
  for (auto [x, y] : c.inside) EXPECT_TRUE(g.hitTest(x, y)) << c.name << " " << x << "," << y;
  for (auto [x, y] : c.outside) EXPECT_FALSE(g.hitTest(x, y)) << c.name << " " << x << "," << y;
}

// The circle's point (41, 41) is about 12.7 from the centre, beyond the radius 10 though inside
// the box. The same distance separates (1, 1) from the round rectangle's corner centre (10, 10),
// while (10, 1) lies where the straight top edge begins. For the ellipse, (1, 1) gives 0.95² +
// 0.9² = 1.71, which is over 1.
INSTANTIATE_TEST_SUITE_P(Cases, Shapes,
                         ::testing::Values(ShapeCase{"rect",
                                                     [](Graphics& g) { g.drawRect(10, 20, 30, 40); },
                                                     {10, 20, 30, 40},
                                                     {{11, 21}, {39, 59}},
                                                     {{9, 30}, {41, 30}, {20, 61}}},
                                           ShapeCase{"circle",
                                                     [](Graphics& g) { g.drawCircle(50, 50, 10); },
                                                     {40, 40, 20, 20},
                                                     {{50, 50}, {58, 50}},
                                                     {{41, 41}, {61, 50}}},
                                           ShapeCase{"ellipse from its box",
                                                     [](Graphics& g) { g.drawEllipse(0, 0, 40, 20); },
                                                     {0, 0, 40, 20},
                                                     {{20, 10}, {2, 10}},
                                                     {{1, 1}, {39, 19}}},
                                           // ellipseW is the corner's diameter: radius 10.
                                           ShapeCase{"round rect",
                                                     [](Graphics& g) { g.drawRoundRect(0, 0, 100, 50, 20); },
                                                     {0, 0, 100, 50},
                                                     {{50, 25}, {5, 25}, {10, 1}},
                                                     {{1, 1}, {99, 49}}},
                                           ShapeCase{"quadratic curve",
                                                     [](Graphics& g) {
                                                       // The control point at y 100 is not on the curve.
                                                       // Halfway along, y is half of 100, so the bounds end
                                                       // at 50.
                                                       g.moveTo(0, 0);
                                                       g.curveTo(50, 100, 100, 0);
                                                     },
                                                     {0, 0, 100, 50},
                                                     {{50, 40}},
                                                     {{50, 55}, {50, -1}}},
                                           ShapeCase{"cubic curve",
                                                     [](Graphics& g) {
                                                       // Halfway along, each control point weighs 3/8, so y
                                                       // reaches 2 * 3/8 * 100 = 75.
                                                       g.moveTo(0, 0);
                                                       g.cubicCurveTo(0, 100, 100, 100, 100, 0);
                                                     },
                                                     {0, 0, 100, 75},
                                                     {{50, 70}},
                                                     {{50, 80}}},
                                           ShapeCase{"open triangle closed by endFill",
                                                     [](Graphics& g) {
                                                       // Only two sides are drawn; endFill supplies the
                                                       // third from (0, 100) back to the start. The slanted
                                                       // side is x + y = 100, which puts (90, 90) outside.
                                                       g.moveTo(0, 0);
                                                       g.lineTo(100, 0);
                                                       g.lineTo(0, 100);
                                                     },
                                                     {0, 0, 100, 100},
                                                     {{10, 10}},
                                                     {{90, 90}}},
                                           ShapeCase{"hole by even-odd",
                                                     [](Graphics& g) {
                                                       // Both rectangles belong to one fill. The point (50,
                                                       // 50) lies in two of them, an even number, and so
                                                       // counts as outside.
                                                       g.drawRect(0, 0, 100, 100);
                                                       g.drawRect(25, 25, 50, 50);
                                                     },
                                                     {0, 0, 100, 100},
                                                     {{10, 10}},
                                                     {{50, 50}}}));

struct SvgCase {
  const char* d;
  Rectangle bounds;
  std::vector<std::pair<double, double>> inside, outside;
};

class SvgPaths : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgPaths, ParseToTheSameShape) {
  const SvgCase& c = GetParam();
  Graphics g;
  g.beginFill(0);
  ASSERT_TRUE(g.drawSvgPath(c.d)) << c.d;
  g.endFill();
  expectRect(g.bounds(false), c.bounds, 1e-6);
  for (auto [x, y] : c.inside) EXPECT_TRUE(g.hitTest(x, y)) << c.d << " " << x << "," << y;
  for (auto [x, y] : c.outside) EXPECT_FALSE(g.hitTest(x, y)) << c.d << " " << x << "," << y;
}

// The first four texts describe one square in different notations. In the two-curve case the
// second relative curve starts at (100, 0) and bends the other way, so y runs from -75 to 75, a
// height of 150. In the last one ".5.5" is two numbers and 1e2 is 100; the corners (0.5, 0.5),
// (100, 0.5) and (100.5, 100) give a box 100 wide and 99.5 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgPaths,
    ::testing::Values(
        SvgCase{"M10 10 L50 10 L50 50 L10 50 Z", {10, 10, 40, 40}, {{30, 30}}, {{5, 5}}},
        SvgCase{"m10,10 h40 v40 h-40 z", {10, 10, 40, 40}, {{30, 30}}, {{55, 30}}},
        SvgCase{"M10 10 50 10 50 50 10 50z", {10, 10, 40, 40}, {{30, 30}}, {{5, 30}}},  // implicit lines
        SvgCase{"m10 10 40 0 0 40-40 0z", {10, 10, 40, 40}, {{30, 30}}, {{30, 55}}},    // relative, sign as separator
        SvgCase{"M0 0H100V100H0Z M25 25h50v50h-50z", {0, 0, 100, 100}, {{10, 10}}, {{50, 50}}},
        SvgCase{"M0,0 Q50,100 100,0 Z", {0, 0, 100, 50}, {{50, 40}}, {{50, 60}}},
        SvgCase{"M0 0 q50 100 100 0 z", {0, 0, 100, 50}, {{50, 40}}, {{50, 60}}},
        SvgCase{"M0 0C0 100 100 100 100 0Z", {0, 0, 100, 75}, {{50, 70}}, {{50, 80}}},
        SvgCase{
            "M0 0c0 100 100 100 100 0 c0-100 100-100 100 0z", {0, -75, 200, 150}, {{50, 70}, {150, -70}}, {{150, 70}}},
        SvgCase{"M.5.5L1e2 .5 100.5 1e2z", {0.5, 0.5, 100, 99.5}, {{90, 20}}, {{10, 90}}}));

TEST(SvgPaths, BadDataIsRefusedAndDrawsNothing) {
  // In order: half a coordinate pair, an unknown command, numbers before any command, a good start
  // followed by half a pair, and numbers after Z. The fourth shows that even the valid beginning
  // of a bad text must leave nothing recorded.
  for (const char* d : {"M10", "X10 10", "10 10", "M0 0 L5", "M0 0 Z 5 5"}) {
    Graphics g;
    g.beginFill(0);
    EXPECT_FALSE(g.drawSvgPath(d)) << d;
    EXPECT_TRUE(g.empty()) << d;
  }
}

TEST(Fills, BeginFillClosesThePreviousFill) {
  Graphics g;
  g.beginFill(0xFF0000);
  g.moveTo(0, 0);
  g.lineTo(10, 0);
  g.lineTo(10, 10);
  // The first fill is still open at (10, 10), so this call has to finish its path before starting
  // a second one.
  g.beginFill(0x00FF00, 0.5);
  g.drawRect(20, 0, 5, 5);
  g.endFill();
  ASSERT_EQ(g.paths().size(), 2u);
  EXPECT_EQ(g.paths()[0].fill.color, 0xFF0000u);
  EXPECT_EQ(g.paths()[1].fill.alpha, 0.5);
  // The first fill was closed back to (0, 0).
  auto& last = g.paths()[0].cmds.back();
  EXPECT_EQ(last.op, rt::PathCommand::Op::Line);
  EXPECT_EQ(last.v[0], 0);
  EXPECT_EQ(last.v[1], 0);
}

TEST(Fills, NothingIsRecordedWithoutFillOrLine) {
  Graphics g;
  g.moveTo(0, 0);
  g.lineTo(10, 10);
  // No path is kept without a style, but moveTo and lineTo still carry the pen to (10, 10), and
  // drawRect leaves it there.
  g.drawRect(0, 0, 5, 5);
  EXPECT_TRUE(g.empty());
  g.lineStyle(2, 0xFF);
  g.lineTo(20, 20);  // from the pen, which moved
  ASSERT_EQ(g.paths().size(), 1u);
  expectRect(g.bounds(false), {10, 10, 10, 10});
  // With the line included, half its width of 2 is added on each side: 10 to 20 becomes 9 to 21.
  expectRect(g.bounds(true), {9, 9, 12, 12});
}

TEST(Fills, StrokeHitsOnTheLine) {
  Graphics g;
  g.lineStyle(4, 0);
  g.moveTo(0, 0);
  g.lineTo(100, 0);
  // A width of 4 reaches 2 to each side of the line, so 1.5 hits and 3 misses.
  EXPECT_TRUE(g.hitTest(50, 1.5));
  EXPECT_FALSE(g.hitTest(50, 3));
  EXPECT_TRUE(g.hitTest(101.5, 0));  // round cap
  // About 2.4 from the end point, outside a round cap of radius 2; a square cap would have been
  // hit here.
  EXPECT_FALSE(g.hitTest(101.5, 1.9));
}

TEST(Fills, AlphaZeroStillHits) {
  Graphics g;
  // The second argument is the alpha. Hits go by the geometry, so a fully transparent fill still
  // catches them.
  g.beginFill(0, 0);
  g.drawRect(0, 0, 10, 10);
  g.endFill();
  EXPECT_TRUE(g.hitTest(5, 5));
}

TEST(Fills, AssigningCopiesTheDrawingAndKeepsTheOwner) {
  auto a = rt::make<rt::Shape>();
  auto b = rt::make<rt::Shape>();
  a->graphics().beginFill(0);
  a->graphics().drawRect(0, 0, 10, 10);
  // Cleared after drawing, so the flags checked below come only from the assignment.
  a->clearDirty();
  b->clearDirty();
  b->graphics() = a->graphics();
  EXPECT_EQ(b->width(), 10);
  EXPECT_TRUE(b->dirty() & rt::DirtyContent);
  EXPECT_EQ(a->dirty(), 0u);
  // Clearing the copy must not empty a, which shows that the commands were copied and not shared,
  // nor mark a as changed.
  b->graphics().clear();
  EXPECT_EQ(a->width(), 10);
  EXPECT_EQ(a->dirty(), 0u);
}

TEST(Fills, ClearForgetsEverythingAndBumpsTheVersion) {
  auto s = rt::make<rt::Shape>();
  Graphics& g = s->graphics();
  auto v0 = g.version();
  g.beginFill(0);
  g.drawRect(0, 0, 10, 10);
  EXPECT_GT(g.version(), v0);
  // The drawing above set the flag already, so it is reset to show that clear() raises it again.
  s->clearDirty();
  auto v1 = g.version();
  g.clear();
  EXPECT_GT(g.version(), v1);
  EXPECT_TRUE(s->dirty() & rt::DirtyContent);
  EXPECT_TRUE(g.empty());
  g.drawRect(0, 0, 10, 10);  // the fill went with clear()
  EXPECT_TRUE(g.empty());
  // Bounds of an empty drawing are a zero rectangle, even when the line is to be included.
  expectRect(g.bounds(true), {0, 0, 0, 0});
}

}  // namespace
