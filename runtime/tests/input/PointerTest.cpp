// Pointer and key events from the host: down, move, up, click, out/over, drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"

namespace {

using rt::MouseEvent;
using rt::Ref;
using rt::Sprite;
using Log = std::vector<std::string>;

// Draws from the sprite's own origin and places it with x and y, so local and parent coordinates
// differ by that offset.
Ref<Sprite> pad(const std::string& name, double x, double y, double w, double h) {
  auto s = rt::make<Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x336699);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  return s;
}

// Event targets are plain dispatchers, so the cast may fail; null and anything that is not a
// display object give "?".
std::string nameOf(rt::EventDispatcher* d) {
  auto* o = dynamic_cast<rt::DisplayObject*>(d);
  return o ? (o->name().empty() ? o->className() : o->name()) : "?";
}

// Two pads on a stage; the stage logs every event that reaches it (they bubble).
struct Board {
  // a covers x 0..100 and b x 200..300. The gap between them is bare stage, which the gestures use
  // as a place outside both pads.
  Ref<rt::Stage> stage = rt::make<rt::Stage>(400, 300);
  Ref<Sprite> a = pad("a", 0, 0, 100, 100);
  Ref<Sprite> b = pad("b", 200, 0, 100, 100);
  Log log;
  Board() {
    stage->addChild(a);
    stage->addChild(b);
    // The listeners capture this, so a Board must stay where it was built and not be copied or
    // moved.
    for (const char* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::MOUSE_OUT,
                          MouseEvent::MOUSE_OVER})
      stage->addEventListener(t, [this](rt::Event& e) { log.push_back(e.type() + ":" + nameOf(e.target())); });
  }
  // Hands over the entries so far and leaves the log empty, which lets a test drop the events of
  // its preparation.
  Log take() {
    Log l;
    l.swap(log);
    return l;
  }
};

struct Gesture {
  const char* name;
  std::vector<std::pair<char, std::pair<double, double>>> steps;  // 'd'own, 'm'ove, 'u'p
  Log expected;
};

class Gestures : public ::testing::TestWithParam<Gesture> {};

// Plays the steps in order on a new board and compares everything the stage heard, so an extra or
// misplaced event fails as well as a missing one.
TEST_P(Gestures, GiveTheseEvents) {
  Board bd;
  // Gives the pointer a known place off both pads, so the first step onto a reports mouseOut:Stage
  // before mouseOver:a.
  bd.stage->pointerMove(390, 290);  // start over the stage
  bd.take();
  for (auto& [k, p] : GetParam().steps) {
    if (k == 'd') bd.stage->pointerDown(p.first, p.second);
    if (k == 'm') bd.stage->pointerMove(p.first, p.second);
    if (k == 'u') bd.stage->pointerUp(p.first, p.second);
  }
  EXPECT_EQ(bd.take(), GetParam().expected) << GetParam().name;
}

// A click needs press and release on the same object; where the pointer went in between does not
// matter. In the third gesture it passes over the bare stage at x 150 and returns to a, and the
// click still comes. A press at a new place first reports out and over, then mouseDown. The stage
// tap has neither, as the pointer was on the stage already.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gestures,
    ::testing::Values(Gesture{"tap",
                              {{'d', {50, 50}}, {'u', {50, 50}}},
                              {"mouseOut:Stage", "mouseOver:a", "mouseDown:a", "mouseUp:a", "click:a"}},
                      Gesture{
                          "press, slide off, release elsewhere: no click",
                          {{'d', {50, 50}}, {'m', {250, 50}}, {'u', {250, 50}}},
                          {"mouseOut:Stage", "mouseOver:a", "mouseDown:a", "mouseOut:a", "mouseOver:b", "mouseUp:b"}},
                      Gesture{"slide off and back: click",
                              {{'d', {50, 50}}, {'m', {150, 50}}, {'m', {60, 50}}, {'u', {60, 50}}},
                              {"mouseOut:Stage", "mouseOver:a", "mouseDown:a", "mouseOut:a", "mouseOver:Stage",
                               "mouseOut:Stage", "mouseOver:a", "mouseUp:a", "click:a"}},
                      Gesture{"tap on the stage clicks the stage",
                              {{'d', {150, 200}}, {'u', {150, 200}}},
                              {"mouseDown:Stage", "mouseUp:Stage", "click:Stage"}}));

TEST(Pointer, TheStageHearsEveryMoveAndRelease) {
  Board bd;
  int moves = 0, ups = 0;
  bd.stage->addEventListener(MouseEvent::MOUSE_MOVE, [&](rt::Event&) { ++moves; });
  bd.stage->addEventListener(MouseEvent::MOUSE_UP, [&](rt::Event&) { ++ups; });
  // The three moves end on a, on b and on the bare stage; the first two reach the stage's listener
  // by bubbling.
  bd.stage->pointerMove(50, 50);
  bd.stage->pointerMove(250, 50);
  bd.stage->pointerMove(350, 250);
  // A release without a press before it is reported all the same.
  bd.stage->pointerUp(50, 50);
  EXPECT_EQ(moves, 3);
  EXPECT_EQ(ups, 1);
}

TEST(Pointer, EventCarriesStageAndLocalPoints) {
  Board bd;
  // b now covers x 200..400, and stage x 260 becomes local (260 - 200) / 2 = 30.
  bd.b->setScaleX(2);
  double lx = -1, sx = -1, stageLocal = -1;
  bool down = false;
  bd.b->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event& e) {
    auto& m = static_cast<MouseEvent&>(e);
    lx = m.localX(), sx = m.stageX(), down = m.buttonDown();
  });
  // Hears the same event after b. The local point is worked out for the object listening at the
  // moment, and on the stage it equals the stage point.
  bd.stage->addEventListener(MouseEvent::MOUSE_DOWN,
                             [&](rt::Event& e) { stageLocal = static_cast<MouseEvent&>(e).localX(); });
  bd.stage->pointerDown(260, 10);
  EXPECT_DOUBLE_EQ(sx, 260);
  EXPECT_DOUBLE_EQ(lx, 30);
  EXPECT_DOUBLE_EQ(stageLocal, 260);  // in the stage's space while it listens
  EXPECT_TRUE(down);
  EXPECT_TRUE(bd.stage->pointerPressed());
}

TEST(Pointer, RemovingThePressTargetDuringDownIsSafe) {
  Board bd;
  // Removes the pressed object while its own mouseDown is still being delivered.
  bd.a->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event&) { bd.stage->removeChild(bd.a.get()); });
  bd.stage->pointerDown(50, 50);
  // Drops the board's reference too, so the move and release below must work without counting on
  // the pressed object being alive.
  bd.a.reset();
  bd.stage->pointerMove(60, 60);
  bd.stage->pointerUp(60, 60);
  // The release falls on what is under the pointer now, and being the last entry it shows that no
  // click followed.
  EXPECT_EQ(bd.log.back(), "mouseUp:Stage");
}

TEST(Pointer, DisabledButtonGetsNoClick) {
  Board bd;
  int clicks = 0;
  bd.a->addEventListener(MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
  // With both switches off the pad is no target at all, and press and release go to the stage
  // behind it.
  bd.a->setMouseEnabled(false);
  bd.a->setMouseChildren(false);
  bd.stage->pointerDown(50, 50);
  bd.stage->pointerUp(50, 50);
  EXPECT_EQ(clicks, 0);
}

TEST(Pointer, RollOverAndOutAreNotBubbling) {
  Board bd;
  auto kid = pad("kid", 10, 10, 20, 20);
  bd.a->addChild(kid);
  Log rolls;
  for (auto* o : {static_cast<rt::DisplayObject*>(bd.a.get()), static_cast<rt::DisplayObject*>(kid.get())})
    for (const char* t : {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
      o->addEventListener(t, [&rolls, o, t](rt::Event& e) {
        // Keeps the events aimed at the listening object itself and leaves out those passing
        // through from a child.
        if (e.target() == o) rolls.push_back(std::string(t) + ":" + o->name());
      });
  bd.stage->pointerMove(50, 50);   // onto a
  bd.stage->pointerMove(15, 15);   // onto kid inside a
  bd.stage->pointerMove(250, 50);  // onto b
  // Going from a onto its child kid is not leaving a, so there is no rollOut:a at that step.
  // Moving to b leaves both, the inner one first.
  EXPECT_EQ(rolls, (Log{"rollOver:a", "rollOver:kid", "rollOut:kid", "rollOut:a"}));
}

// moveX and moveY are stage coordinates, while wantX and wantY are the sprite's position in its
// parent.
struct DragCase {
  const char* name;
  bool lockCenter;
  bool bounded;
  double moveX, moveY;
  double wantX, wantY;
};

class Drag : public ::testing::TestWithParam<DragCase> {};

// A sprite at (100, 100) inside a parent scaled by 2 at (50, 0); grabbed at stage (260, 220),
// i.e. parent point (105, 110): a grab offset of (-5, -10).
TEST_P(Drag, FollowsThePointerInParentSpace) {
  const DragCase& c = GetParam();
  auto stage = rt::make<rt::Stage>(1024, 768);
  auto parent = rt::make<Sprite>();
  parent->setX(50);
  parent->setScaleX(2);
  parent->setScaleY(2);
  auto s = pad("s", 100, 100, 20, 20);
  parent->addChild(s);
  stage->addChild(parent);
  // Must come before startDrag, which takes the grab offset from where the pointer is at that
  // time.
  stage->pointerDown(260, 220);
  double seenX = -1;
  // Reads the position from inside the event, to show that the drag is applied before listeners
  // run.
  stage->addEventListener(MouseEvent::MOUSE_MOVE, [&](rt::Event&) { seenX = s->x(); });
  // The limits apply to the sprite's x and y in its parent's space, not to stage coordinates.
  rt::Rectangle bounds{80, 90, 40, 20};  // x 80..120, y 90..110
  s->startDrag(c.lockCenter, c.bounded ? std::optional(bounds) : std::nullopt);
  EXPECT_TRUE(s->isDragging());
  EXPECT_EQ(stage->dragTarget(), s.get());
  stage->pointerMove(c.moveX, c.moveY);
  EXPECT_DOUBLE_EQ(s->x(), c.wantX) << c.name;
  EXPECT_DOUBLE_EQ(s->y(), c.wantY) << c.name;
  EXPECT_DOUBLE_EQ(seenX, c.wantX) << "moved before mouseMove was heard";
  s->stopDrag();
  EXPECT_FALSE(s->isDragging());
  stage->pointerMove(c.moveX + 100, c.moveY);
  EXPECT_DOUBLE_EQ(s->x(), c.wantX) << "stays after stopDrag";
}

// A stage point maps to the parent as ((x - 50) / 2, y / 2). (280, 240) gives (115, 120), and with
// the grab offset (110, 110); a locked centre leaves the offset out. (400, 400) gives (170, 190),
// which the bounds cut to (120, 110), and (0, 0) gives (-30, -10), raised to (80, 90).
INSTANTIATE_TEST_SUITE_P(Cases, Drag,
                         ::testing::Values(DragCase{"grab offset kept", false, false, 280, 240, 110, 110},
                                           DragCase{"lock centre", true, false, 280, 240, 115, 120},
                                           DragCase{"clamped right and down", false, true, 400, 400, 120, 110},
                                           DragCase{"clamped left and up", false, true, 0, 0, 80, 90},
                                           DragCase{"inside the bounds", false, true, 270, 220, 105, 100}));

TEST(Drag, OneAtATimeAndDropTarget) {
  auto stage = rt::make<rt::Stage>(400, 300);
  auto target = pad("target", 0, 0, 400, 300);
  auto a = pad("a", 0, 0, 10, 10);
  auto b = pad("b", 50, 0, 10, 10);
  stage->addChild(target);
  stage->addChild(a);
  stage->addChild(b);
  a->startDrag();
  // A stage has one drag at a time, so starting this one ends a's without a stopDrag call.
  b->startDrag();
  EXPECT_FALSE(a->isDragging());
  EXPECT_TRUE(b->isDragging());
  stage->pointerMove(200, 100);
  b->stopDrag();
  // Of the other objects only target covers (200, 100); the dragged sprite is not counted as its
  // own drop target.
  EXPECT_EQ(b->dropTarget(), target.get());
}

// A key event goes to the focused object, or to the stage when there is none, and bubbles, so one
// listener on the stage hears both. keyDown returns false when a listener prevented the default,
// which is how the caller learns that the key was handled.
TEST(Keys, GoToFocusOrStageAndReportPreventDefault) {
  auto stage = rt::make<rt::Stage>(400, 300);
  auto field = pad("field", 0, 0, 10, 10);
  stage->addChild(field);
  Log log;
  stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event& e) {
    auto& k = static_cast<rt::KeyboardEvent&>(e);
    log.push_back(nameOf(e.target()) + ":" + std::to_string(k.keyCode()));
    if (k.keyCode() == rt::Keyboard::BACK) e.preventDefault();
  });
  EXPECT_FALSE(stage->keyDown(rt::Keyboard::BACK));
  EXPECT_TRUE(stage->keyDown(rt::Keyboard::ENTER));
  stage->setFocus(field.get());
  EXPECT_TRUE(stage->keyDown(rt::Keyboard::SPACE));
  // Not in the log below, since the listener is for KEY_DOWN.
  EXPECT_TRUE(stage->keyUp(rt::Keyboard::SPACE));
  EXPECT_EQ(log, (Log{"Stage:16777238", "Stage:13", "field:32"}));
}

}  // namespace
