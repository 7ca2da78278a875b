// Which object takes the pointer at a stage point.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rt/display/Bitmap.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace {

using rt::Ref;
using rt::Sprite;

// The rectangle starts at the sprite's own origin, and x and y place it in its parent. alpha
// belongs to the fill, not to the sprite.
Ref<Sprite> pad(const std::string& name, double x, double y, double w, double h, double alpha = 1) {
  auto s = rt::make<Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x336699, alpha);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  return s;
}

// Falls back to the class name, which is how the unnamed stage shows up as "Stage" in the expected
// values.
std::string nameOf(rt::DisplayObject* o) { return o ? (o->name().empty() ? o->className() : o->name()) : "null"; }

// Scene: "under" (0..200 square) below "over" (a container at 50,50 holding
// "kid" 0..50 and a plain shape 50..100), everything 100 wide.
struct Scene {
  Ref<rt::Stage> stage = rt::make<rt::Stage>(400, 300);
  Ref<Sprite> under = pad("under", 0, 0, 200, 200);
  Ref<Sprite> over = rt::make<Sprite>();
  Ref<Sprite> kid = pad("kid", 0, 0, 50, 50);
  Ref<rt::Shape> art = rt::make<rt::Shape>();
  // In stage coordinates kid covers 50..100 both ways and art x 100..150, y 50..100. Both lie over
  // "under", so (60, 60) tests kid against what is below it, and (120, 60) does the same for art.
  Scene() {
    over->setName("over");
    over->setX(50);
    over->setY(50);
    art->graphics().beginFill(0);
    art->graphics().drawRect(50, 0, 50, 50);
    over->addChild(kid);
    over->addChild(art);
    // Order matters: a later child lies on top, so "over" must be added second.
    stage->addChild(under);
    stage->addChild(over);
  }
};

// One scene change and one point to query. setup may be null, which leaves the scene as built.
struct HitCase {
  const char* name;
  std::function<void(Scene&)> setup;
  double x, y;
  const char* expected;
};

class HitTarget : public ::testing::TestWithParam<HitCase> {};

// Builds a new scene for each case, so changes made by one setup cannot reach another.
TEST_P(HitTarget, PicksTheTopMostTakingObject) {
  Scene s;
  const HitCase& c = GetParam();
  // Calling an empty std::function throws, hence the test.
  if (c.setup) c.setup(s);
  EXPECT_EQ(nameOf(s.stage->hitTarget(c.x, c.y)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTarget,
    ::testing::Values(
        HitCase{"child on top", nullptr, 60, 60, "kid"},
        HitCase{"shape content goes to its container", nullptr, 120, 60, "over"},
        HitCase{"below the container", nullptr, 10, 10, "under"},
        HitCase{"nothing is the stage", nullptr, 300, 250, "Stage"},
        HitCase{"outside the stage is the stage too", nullptr, -10, 500, "Stage"},
        HitCase{"alpha 0 fill still hits", [](Scene& s) { s.kid->setAlpha(0); }, 60, 60, "kid"},
        HitCase{"alpha 0 in the fill colour still hits",
                [](Scene& s) {
                  // The opaque fill from pad has to go first, or it would take the hit and the
                  // transparent one would prove nothing.
                  s.kid->graphics().clear();
                  s.kid->graphics().beginFill(0, 0);
                  s.kid->graphics().drawRect(0, 0, 50, 50);
                },
                60, 60, "kid"},
        HitCase{"hidden does not hit", [](Scene& s) { s.kid->setVisible(false); }, 60, 60, "under"},
        HitCase{"hidden container hides its children", [](Scene& s) { s.over->setVisible(false); }, 60, 60, "under"},
        HitCase{"mouseEnabled off passes through", [](Scene& s) { s.kid->setMouseEnabled(false); }, 60, 60, "under"},
        HitCase{"container mouseEnabled off keeps its children", [](Scene& s) { s.over->setMouseEnabled(false); }, 60,
                60, "kid"},
        HitCase{"container mouseEnabled off lets its own art through", [](Scene& s) { s.over->setMouseEnabled(false); },
                120, 60, "under"},
        HitCase{"mouseChildren off makes the container the target", [](Scene& s) { s.over->setMouseChildren(false); },
                60, 60, "over"},
        HitCase{"mouseChildren off counts hidden-free descendants only",
                [](Scene& s) {
                  // kid alone covers (60, 60) within the container. Once it is hidden the
                  // container has nothing at that point to be hit by, and the hit falls to
                  // "under".
                  s.over->setMouseChildren(false);
                  s.kid->setVisible(false);
                },
                60, 60, "under"},
        HitCase{"both off skips the subtree",
                [](Scene& s) {
                  // With mouseChildren off kid cannot be the target, and with mouseEnabled off
                  // neither can the container that would take its place.
                  s.over->setMouseChildren(false);
                  s.over->setMouseEnabled(false);
                },
                60, 60, "under"},
        HitCase{"the last added wins", [](Scene& s) { s.stage->addChild(pad("top", 55, 55, 10, 10)); }, 60, 60, "top"},
        HitCase{"reordering changes the winner", [](Scene& s) { s.stage->setChildIndex(s.under.get(), 1); }, 60, 60,
                "under"},
        HitCase{"mask limits hits",
                [](Scene& s) {
                  // The mask ends at 55, so at (60, 60) the container and its children are cut
                  // away.
                  auto m = pad("mask", 0, 0, 55, 55);
                  s.stage->addChild(m);
                  s.over->setMask(m.get());
                },
                60, 60, "under"},
        HitCase{"inside the mask still hits",
                [](Scene& s) {
                  // The mask now reaches 80 and includes the point. It was added last and lies on
                  // top, yet the hit goes to kid beneath it.
                  auto m = pad("mask", 0, 0, 80, 80);
                  s.stage->addChild(m);
                  s.over->setMask(m.get());
                },
                60, 60, "kid"},
        HitCase{"a mask object never hits",
                [](Scene& s) {
                  // (250, 250) is inside the mask but outside "under" and "over", so a mask that
                  // took hits would be the answer here.
                  auto m = pad("mask", 0, 0, 300, 300);
                  s.stage->addChild(m);
                  s.over->setMask(m.get());
                },
                250, 250, "Stage"},
        HitCase{"rotated shape",
                [](Scene& s) {
                  // A local point (lx, ly) lands at (300 - ly, 100 + lx), so the queried (295,
                  // 150) is local (50, 5), the middle of the bar.
                  auto r = pad("rot", 300, 100, 100, 10);
                  r->setRotation(90);  // now covers x 290..300, y 100..200
                  s.stage->addChild(r);
                },
                295, 150, "rot"},
        HitCase{"rotated shape misses where it was",
                [](Scene& s) {
                  // Without the rotation the bar would cover x 300..400, y 100..110, and the
                  // queried point would hit it.
                  auto r = pad("rot", 300, 100, 100, 10);
                  r->setRotation(90);
                  s.stage->addChild(r);
                },
                350, 105, "Stage"},
        HitCase{"scaled shape",
                [](Scene& s) {
                  // Five times as wide, it covers x 300..350. The queried 345 is local x 9, while
                  // unscaled it would end at 310.
                  auto r = pad("big", 300, 200, 10, 10);
                  r->setScaleX(5);
                  s.stage->addChild(r);
                },
                345, 205, "big"},
        HitCase{"circle by its fill, not its box",
                [](Scene& s) {
                  // (315, 215) is within the bounding box, which starts at (310, 210), but 35 away
                  // from the centre on each axis: about 49.5, more than the radius of 40.
                  auto c = rt::make<Sprite>();
                  c->setName("circle");
                  c->graphics().beginFill(0);
                  c->graphics().drawCircle(350, 250, 40);
                  s.stage->addChild(c);
                },
                315, 215, "Stage"},
        HitCase{"scale 0 covers nothing, not everything",
                [](Scene& s) {
                  // A scale of 0 has no inverse, so a stage point cannot be mapped to a local one.
                  // The rectangle surrounds the local origin on purpose: code that fell back to
                  // (0, 0) would report a hit everywhere.
                  auto z = rt::make<Sprite>();
                  z->setName("zero");
                  z->graphics().beginFill(0);
                  z->graphics().drawRect(-50, -50, 100, 100);
                  z->setX(350);
                  z->setY(250);
                  z->setScaleX(0);
                  z->setScaleY(0);
                  s.stage->addChild(z);
                },
                10, 10, "under"},
        HitCase{"bitmap by its rectangle",
                [](Scene& s) {
                  // The bitmap is filled with fully transparent pixels and is hit all the same,
                  // since its rectangle counts and not its pixels. Like a shape, it passes the hit
                  // to its container.
                  auto b = rt::make<rt::Bitmap>(rt::make<rt::BitmapData>(20, 20, true, 0));
                  auto holder = rt::make<Sprite>();
                  holder->setName("holder");
                  holder->addChild(b);
                  holder->setX(300);
                  s.stage->addChild(holder);
                },
                310, 10, "holder"}));

// Unlike hitTarget, the list ignores mouseEnabled: kid is switched off and still comes first.
// "over" has no drawing of its own and is listed through kid, after it; art is absent because it
// starts at x 100.
TEST(ObjectsUnderPoint, ListsEveryVisibleObjectTopMostFirst) {
  Scene s;
  s.kid->setMouseEnabled(false);
  auto under = s.stage->objectsUnderPoint(60, 60);
  std::string got;
  for (auto* o : under) got += nameOf(o) + " ";
  EXPECT_EQ(got, "kid over under ");
}

}  // namespace
