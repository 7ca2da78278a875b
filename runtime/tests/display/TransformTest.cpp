// Transforms, bounds, width/height and coordinate conversion.
#include <gtest/gtest.h>

#include <functional>

#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace {

using rt::Rectangle;
using rt::Ref;

// The rectangle's position goes into the drawing, while the object's own x and y stay as they were
// made. Tests can so tell an offset in the content from one in the transform.
Ref<rt::Shape> box(double x, double y, double w, double h) {
  auto s = rt::make<rt::Shape>();
  s->graphics().beginFill(0xFF0000);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

// Compares with a small tolerance because the bounds may have passed through sines and cosines.
void expectRect(const Rectangle& r, Rectangle want) {
  EXPECT_NEAR(r.x, want.x, 1e-9);
  EXPECT_NEAR(r.y, want.y, 1e-9);
  EXPECT_NEAR(r.width, want.width, 1e-9);
  EXPECT_NEAR(r.height, want.height, 1e-9);
}

struct RotCase {
  double in, out;
};
class RotationNormalised : public ::testing::TestWithParam<RotCase> {};
// Whole turns are taken off or added until the angle lies within half a turn of zero: 270 - 360 =
// -90, 725 - 720 = 5 and -190 + 360 = 170. At the limit, 180 stays 180 and does not become -180.
TEST_P(RotationNormalised, KeptInHalfTurns) {
  auto s = rt::make<rt::Sprite>();
  s->setRotation(GetParam().in);
  EXPECT_DOUBLE_EQ(s->rotation(), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Angles, RotationNormalised,
                         ::testing::Values(RotCase{0, 0}, RotCase{90, 90}, RotCase{180, 180}, RotCase{270, -90},
                                           RotCase{-270, 90}, RotCase{360, 0}, RotCase{725, 5}, RotCase{-190, 170}));

// A 100 x 50 rectangle at (10, 20) in its own space.
struct SizeCase {
  const char* name;
  double scaleX, scaleY, rotation;
  double width, height;  // in the parent's space
};
class SizeInParentSpace : public ::testing::TestWithParam<SizeCase> {};

// The size is that of the upright box around the transformed content. Scaling comes before the
// turn: with scales 2 and 3 the 100 by 50 box becomes 200 by 150, and the quarter turn then makes
// it 150 wide and 200 high. A mirrored object still has a positive size.
TEST_P(SizeInParentSpace, ReadsTransformedBounds) {
  const SizeCase& c = GetParam();
  auto s = box(10, 20, 100, 50);
  s->setScaleX(c.scaleX);
  s->setScaleY(c.scaleY);
  s->setRotation(c.rotation);
  EXPECT_NEAR(s->width(), c.width, 1e-9) << c.name;
  EXPECT_NEAR(s->height(), c.height, 1e-9) << c.name;
}

TEST_P(SizeInParentSpace, SettingWidthAndHeightGivesThem) {
  const SizeCase& c = GetParam();
  auto s = box(10, 20, 100, 50);
  s->setScaleX(c.scaleX);
  s->setScaleY(c.scaleY);
  s->setRotation(c.rotation);
  // At a quarter turn the object's own y axis lies along the parent's x axis, so changing scaleX
  // alone could not give this width. The setter has to take the rotation into account.
  s->setWidth(300);
  EXPECT_NEAR(s->width(), 300, 1e-6) << c.name;
  s->setHeight(40);
  EXPECT_NEAR(s->height(), 40, 1e-6) << c.name;
  // Resizing must work through the scales only and leave the angle alone, also for the mirrored
  // case.
  EXPECT_DOUBLE_EQ(s->rotation(), c.rotation);
}

INSTANTIATE_TEST_SUITE_P(Cases, SizeInParentSpace,
                         ::testing::Values(SizeCase{"plain", 1, 1, 0, 100, 50}, SizeCase{"scaled", 2, 0.5, 0, 200, 25},
                                           SizeCase{"mirrored", -1, 1, 0, 100, 50},
                                           SizeCase{"quarter turn", 1, 1, 90, 50, 100},
                                           SizeCase{"quarter turn scaled", 2, 3, -90, 150, 200},
                                           SizeCase{"half turn", 1, 1, 180, 100, 50}));

TEST(Size, SettingWidthOfAnEmptyObjectDoesNothing) {
  auto s = rt::make<rt::Sprite>();
  // With no content the size is 0 and no scale could turn it into 100, so the scales must stay at
  // 1 and not become infinite or NaN through a division by zero.
  s->setWidth(100);
  s->setHeight(100);
  EXPECT_EQ(s->scaleX(), 1);
  EXPECT_EQ(s->scaleY(), 1);
  EXPECT_EQ(s->width(), 0);
}

TEST(Size, SetWidthChangesScaleOnly) {
  auto s = box(0, 0, 100, 50);
  s->setWidth(25);
  // 25 / 100 gives 0.25, and the other axis is not scaled along with it.
  EXPECT_DOUBLE_EQ(s->scaleX(), 0.25);
  EXPECT_DOUBLE_EQ(s->scaleY(), 1);
}

TEST(Bounds, CountHiddenChildrenAndNestedTransforms) {
  auto root = rt::make<rt::Sprite>();
  auto a = box(0, 0, 10, 10);
  auto b = box(0, 0, 10, 10);
  b->setX(50);
  b->setY(-5);
  // Being invisible does not take b out of its ancestors' bounds.
  b->setVisible(false);
  auto inner = rt::make<rt::Sprite>();
  inner->setScaleX(2);
  inner->setX(100);
  inner->addChild(b);
  root->addChild(a);
  root->addChild(inner);
  // b spans x 100+2*50 .. 100+2*60 in root space.
  expectRect(root->getBounds(root.get()), {0, -5, 220, 15});
  // root has no parent and no transform of its own, so a null target gives the same rectangle
  // here.
  expectRect(root->getBounds(nullptr), {0, -5, 220, 15});
  expectRect(b->getBounds(root.get()), {200, -5, 20, 10});
  // Going the other way undoes each step: root x becomes (x - 100) / 2 - 50, so 0..220 turns into
  // -100..10, and y moves up by 5 to 0..15.
  expectRect(root->getBounds(b.get()), {-100, 0, 110, 15});
}

TEST(Bounds, StrokeCountsInBoundsNotInRect) {
  auto s = rt::make<rt::Shape>();
  s->graphics().lineStyle(4, 0);
  s->graphics().moveTo(0, 0);
  s->graphics().lineTo(100, 0);
  expectRect(s->getRect(nullptr), {0, 0, 100, 0});
  expectRect(s->getBounds(nullptr), {-2, -2, 104, 4});
}

TEST(Bounds, EmptyObjectSitsAtItsOrigin) {
  auto root = rt::make<rt::Sprite>();
  auto e = rt::make<rt::Sprite>();
  e->setX(30);
  e->setY(40);
  root->addChild(e);
  // An object without content still gives its position, as a rectangle of zero size, and not one
  // at (0, 0).
  expectRect(e->getBounds(root.get()), {30, 40, 0, 0});
}

// The outer object's transform. Neither scale may be 0, because the way back from global to local
// needs an inverse.
struct PointCase {
  double x, y, sx, sy, rot;
};
class RoundTrip : public ::testing::TestWithParam<PointCase> {};
TEST_P(RoundTrip, GlobalToLocalUndoesLocalToGlobal) {
  const PointCase& c = GetParam();
  auto stage = rt::make<rt::Stage>(1024, 768);
  auto outer = rt::make<rt::Sprite>();
  auto inner = rt::make<rt::Sprite>();
  outer->setX(c.x), outer->setY(c.y), outer->setScaleX(c.sx), outer->setScaleY(c.sy), outer->setRotation(c.rot);
  // The inner object has a shift, a turn and an uneven scale of its own, so the conversion must
  // undo two different levels in the right order.
  inner->setX(-7), inner->setRotation(33), inner->setScaleY(1.5);
  stage->addChild(outer);
  outer->addChild(inner);
  for (rt::Point p : {rt::Point{0, 0}, rt::Point{12.5, -3}, rt::Point{-400, 900}}) {
    rt::Point g = inner->localToGlobal(p);
    rt::Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
  }
}
INSTANTIATE_TEST_SUITE_P(Transforms, RoundTrip,
                         ::testing::Values(PointCase{0, 0, 1, 1, 0}, PointCase{100, 50, 2, 0.5, 0},
                                           PointCase{-20, 300, 1, 1, 45}, PointCase{5, 5, -1, 3, -120}));

TEST(Transform, LocalToGlobalFollowsTheParents) {
  auto stage = rt::make<rt::Stage>(1024, 768);
  auto outer = rt::make<rt::Sprite>();
  auto inner = rt::make<rt::Sprite>();
  // The order of scale and turn matters here: turning before doubling x would give a y of 15
  // instead of 30.
  outer->setX(100), outer->setScaleX(2), outer->setRotation(90);
  inner->setX(10);
  stage->addChild(outer);
  outer->addChild(inner);
  rt::Point g = inner->localToGlobal({5, 0});
  // (15, 0) in outer, rotated a quarter turn and doubled along x: (0, 30) + (100, 0).
  EXPECT_NEAR(g.x, 100, 1e-9);
  EXPECT_NEAR(g.y, 30, 1e-9);
}

TEST(Transform, MatrixRoundTrip) {
  auto s = rt::make<rt::Sprite>();
  s->setX(3), s->setY(4), s->setScaleX(2), s->setScaleY(-0.5), s->setRotation(30);
  rt::Matrix m = s->localMatrix();
  auto t = rt::make<rt::Sprite>();
  // The matrix has to be split back into position, scales and rotation. The test compares matrices
  // and not those parts, since several sets give the same matrix: scales 2 and -0.5 at 30 degrees
  // equal scales -2 and 0.5 at -150.
  t->setLocalMatrix(m);
  rt::Matrix n = t->localMatrix();
  EXPECT_NEAR(n.a, m.a, 1e-9);
  EXPECT_NEAR(n.b, m.b, 1e-9);
  EXPECT_NEAR(n.c, m.c, 1e-9);
  EXPECT_NEAR(n.d, m.d, 1e-9);
  EXPECT_NEAR(n.tx, 3, 1e-12);
  EXPECT_NEAR(n.ty, 4, 1e-12);
}

TEST(Transform, MouseIsThePointerInLocalSpace) {
  auto stage = rt::make<rt::Stage>(1024, 768);
  auto s = rt::make<rt::Sprite>();
  s->setX(100), s->setY(50), s->setScaleX(2);
  EXPECT_EQ(s->mouseX(), 0);  // off stage
  stage->addChild(s);
  stage->pointerMove(300, 70);
  // The pointer goes through the inverse transform: (300 - 100) / 2 = 100 and 70 - 50 = 20. The
  // stage itself reports the raw 300.
  EXPECT_DOUBLE_EQ(s->mouseX(), 100);
  EXPECT_DOUBLE_EQ(s->mouseY(), 20);
  EXPECT_DOUBLE_EQ(stage->mouseX(), 300);
}

TEST(HitTest, PointByBoundsOrShapeInStageCoordinates) {
  auto stage = rt::make<rt::Stage>(1024, 768);
  auto s = rt::make<rt::Shape>();
  s->graphics().beginFill(0, 0);  // alpha 0 still counts
  s->graphics().drawCircle(50, 50, 50);
  // The circle is now centred on stage point (150, 50), with a box from 100 to 200 in x. The point
  // (105, 5) lies inside that box but about 64 from the centre, beyond the radius of 50, so the
  // last argument decides the result.
  s->setX(100);
  stage->addChild(s);
  EXPECT_TRUE(s->hitTestPoint(150, 50, true));
  EXPECT_TRUE(s->hitTestPoint(105, 5, false));  // box corner
  EXPECT_FALSE(s->hitTestPoint(105, 5, true));  // outside the circle
  EXPECT_FALSE(s->hitTestPoint(50, 50, false));
}

TEST(HitTest, ObjectsByStageBounds) {
  auto stage = rt::make<rt::Stage>(1024, 768);
  auto a = box(0, 0, 100, 100);
  auto b = box(0, 0, 10, 10);
  stage->addChild(a);
  auto holder = rt::make<rt::Sprite>();
  // The scale sits on the parent, so b's stage bounds differ from its own numbers: x 9 with width
  // 10 becomes 90 with width 100.
  holder->setScaleX(10);
  holder->addChild(b);
  stage->addChild(holder);
  b->setX(9);  // stage x 90..190
  EXPECT_TRUE(a->hitTestObject(b.get()));
  // Within its parent b would still lie inside 0..100, so only a comparison in stage space gives
  // the miss expected here.
  b->setX(10.5);  // stage x 105..205
  EXPECT_FALSE(a->hitTestObject(b.get()));
  EXPECT_FALSE(a->hitTestObject(nullptr));
}

TEST(Dirty, ChangesFlagSelfAndAncestors) {
  auto root = rt::make<rt::Sprite>();
  auto mid = rt::make<rt::Sprite>();
  auto leaf = rt::make<rt::Shape>();
  root->addChild(mid);
  mid->addChild(leaf);
  // A change and the flag it must set on the leaf. Both ancestors must then carry the descendant
  // flag, whichever kind of change it was.
  struct Case {
    std::function<void()> change;
    unsigned flag;
  } cases[] = {
      {[&] { leaf->setX(5); }, rt::DirtyTransform},
      {[&] { leaf->setRotation(10); }, rt::DirtyTransform},
      {[&] { leaf->setAlpha(0.5); }, rt::DirtyLook},
      {[&] { leaf->setVisible(false); }, rt::DirtyLook},
      {[&] {
         leaf->graphics().beginFill(1);
         leaf->graphics().drawRect(0, 0, 1, 1);
       },
       rt::DirtyContent},
  };
  for (auto& c : cases) {
    // All three are cleared before every case, otherwise a flag left from an earlier case could
    // make a later one pass.
    root->clearDirty(), mid->clearDirty(), leaf->clearDirty();
    c.change();
    EXPECT_TRUE(leaf->dirty() & c.flag);
    EXPECT_TRUE(mid->dirty() & rt::DirtyDescendant);
    EXPECT_TRUE(root->dirty() & rt::DirtyDescendant);
  }
  root->clearDirty(), mid->clearDirty();
  // The first case above already set x to 5, so the two values must stay equal for this check to
  // mean anything. Setting the same value again must not reach the ancestors.
  leaf->setX(5);  // unchanged value
  EXPECT_EQ(mid->dirty(), 0u);
}

}  // namespace
