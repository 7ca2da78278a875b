// Timeline clips: frames, labels, stops, per-frame children and playheads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rt/display/MovieClip.h"
#include "rt/display/Playheads.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"

namespace {

using rt::MovieClip;
using rt::Ref;
using rt::Timeline;
using rt::TimelineKey;
using rt::TimelineLayer;

// Describes a key that covers frames at to at + span - 1. The maker builds a new 10 by 10 Shape on
// each call, so a changed pointer in a test means the clip asked for a new instance.
TimelineKey key(int at, int span, std::string symbol, double x = 0, bool tween = false) {
  TimelineKey k;
  k.at = at;
  k.span = span;
  k.symbol = symbol;
  // The maker runs after this function has returned, so it holds its own copy of the symbol.
  k.make = [symbol]() -> Ref<rt::DisplayObject> {
    auto s = rt::make<rt::Shape>();
    s->setSymbolName(symbol);
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 10, 10);
    return s;
  };
  k.props.x = x;
  k.tween = tween;
  return k;
}

// The nested clips made from one key share the inner timeline's data, but each is a separate
// MovieClip with its own current frame.
TimelineKey clipKey(int at, int span, std::shared_ptr<const Timeline> inner) {
  TimelineKey k;
  k.at = at;
  k.span = span;
  k.symbol = "inner";
  k.make = [inner]() -> Ref<rt::DisplayObject> { return rt::make<MovieClip>(inner); };
  return k;
}

// The timeline comes back non-const and without labels, stops or layers, so a test can fill in
// just what it needs before making a clip from it.
std::shared_ptr<Timeline> frames(int n) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = n;
  return t;
}

// A figure clip: "st_mc" is a different instance on each labelled span.
std::shared_ptr<Timeline> figure() {
  // The body layer has one key over all six frames, while st_mc has keys at 1, 3 and 5 with two
  // frames each. Going from frame 2 to 3 therefore swaps st_mc and leaves body alone.
  auto t = frames(6);
  t->labels = {{1, "down"}, {3, "up"}, {5, "left"}};
  TimelineLayer body{"body", {key(1, 6, "body")}, {}};
  TimelineLayer st{"st_mc", {key(1, 2, "st_down"), key(3, 2, "st_up"), key(5, 2, "st_left")}, {}};
  t->layers = {body, st};
  return t;
}

// A clip starts out playing only if it has more than one frame. Made without a timeline, it counts
// as a single empty frame and stands on frame 1, not 0.
TEST(MovieClip, NewMultiFrameClipPlaysAndOneFrameClipDoesNot) {
  EXPECT_TRUE(rt::make<MovieClip>(frames(3))->isPlaying());
  EXPECT_FALSE(rt::make<MovieClip>(frames(1))->isPlaying());
  auto empty = rt::make<MovieClip>();
  EXPECT_FALSE(empty->isPlaying());
  EXPECT_EQ(empty->totalFrames(), 1);
  EXPECT_EQ(empty->currentFrame(), 1);
  EXPECT_EQ(empty->numChildren(), 0);
}

TEST(MovieClip, GotoByLabelGivesTheFramesNamedChildrenAtOnce) {
  auto mc = rt::make<MovieClip>(figure());
  // The Ref keeps the old instance alive after the clip drops it, so its parent can still be read
  // further down.
  Ref<rt::DisplayObject> first(mc->getChildByName("st_mc"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->symbolName(), "st_down");
  // The children are swapped before the call returns; no playhead advance is needed to see the new
  // ones.
  mc->gotoAndStop("up");
  EXPECT_EQ(mc->currentFrame(), 3);
  EXPECT_FALSE(mc->isPlaying());
  auto* up = mc->getChildByName("st_mc");
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->symbolName(), "st_up");
  EXPECT_EQ(first->parent(), nullptr);  // the old instance left
  // Both label getters agree here because frame 3 itself carries the label. They differ on a frame
  // inside the label's span.
  EXPECT_EQ(mc->currentLabel(), "up");
  EXPECT_EQ(mc->currentFrameLabel(), "up");
}

TEST(MovieClip, InstancePersistsAcrossItsSpanAndIsNewOnANewKey) {
  auto mc = rt::make<MovieClip>(figure());
  Ref<rt::DisplayObject> body(mc->getChildByName("body"));
  // Holding the old instance also stops its address from being reused, so a different pointer on
  // frame 3 really proves a new object.
  Ref<rt::DisplayObject> st(mc->getChildByName("st_mc"));
  body->setY(77);  // code moved it; the span keeps it there
  mc->gotoAndStop(2);
  // Frames 1 and 2 belong to the same key, so the clip must keep the instance and not build an
  // equal one.
  EXPECT_EQ(mc->getChildByName("st_mc"), st.get());
  EXPECT_EQ(mc->getChildByName("body"), body.get());
  EXPECT_EQ(body->y(), 77);
  mc->gotoAndStop(3);
  EXPECT_NE(mc->getChildByName("st_mc"), st.get());
  EXPECT_EQ(mc->getChildByName("body"), body.get());
  EXPECT_EQ(mc->currentLabel(), "up");
  mc->gotoAndStop(4);
  // Frame 4 has no label of its own. currentLabel falls back to the nearest one before it, "up" at
  // frame 3, while currentFrameLabel looks at the exact frame and gives an empty string.
  EXPECT_EQ(mc->currentLabel(), "up");
  EXPECT_EQ(mc->currentFrameLabel(), "");
}

TEST(MovieClip, ChildRemovedByCodeStaysAwayForItsSpan) {
  auto mc = rt::make<MovieClip>(figure());
  Ref<rt::DisplayObject> st(mc->getChildByName("st_mc"));
  // The clip has to remember this removal for the rest of the key's span. Frame 2 is still in that
  // span, so nothing is made again; the key at frame 3 starts afresh and brings st_mc back.
  mc->removeChild(st.get());
  mc->gotoAndStop(2);
  EXPECT_EQ(mc->getChildByName("st_mc"), nullptr);
  mc->gotoAndStop(3);
  ASSERT_NE(mc->getChildByName("st_mc"), nullptr);
  EXPECT_EQ(mc->getChildByName("st_mc")->symbolName(), "st_up");
}

TEST(MovieClip, LayersKeepOrderBelowCodeChildren) {
  auto mc = rt::make<MovieClip>(figure());
  auto mine = rt::make<rt::Shape>();
  mine->setName("mine");
  mc->addChild(mine);
  // Frame 5 replaces st_mc after code has added its own child. The new instance must go into its
  // layer's slot at index 1; simply appending it would put it above "mine".
  mc->gotoAndStop("left");
  ASSERT_EQ(mc->numChildren(), 3);
  EXPECT_EQ(mc->getChildAt(0)->name(), "body");
  EXPECT_EQ(mc->getChildAt(1)->name(), "st_mc");
  EXPECT_EQ(mc->getChildAt(2), mine.get());
}

TEST(MovieClip, TweenKeepsTheInstanceAndInterpolates) {
  auto t = frames(5);
  // The first key tweens towards the second, so x goes from 0 on frame 1 to 100 on frame 5 in four
  // steps of 25, with 50 on frame 3. The key at frame 5 takes over the running instance instead of
  // making its own.
  t->layers = {{"ball", {key(1, 4, "ball", 0, true), key(5, 1, "ball", 100)}, {}}};
  auto mc = rt::make<MovieClip>(t);
  auto* ball = mc->getChildByName("ball");
  for (int f : {1, 2, 3, 4, 5}) {
    mc->gotoAndStop(f);
    EXPECT_EQ(mc->getChildByName("ball"), ball) << f;
    EXPECT_DOUBLE_EQ(ball->x(), 25.0 * (f - 1)) << f;
  }
}

TEST(MovieClip, NoTweenMeansANewInstanceOnTheNextKey) {
  auto t = frames(2);
  // Both keys have the same symbol and touch each other, yet without the tween flag the second
  // still makes a new instance, placed at its own x of 100.
  t->layers = {{"ball", {key(1, 1, "ball", 0), key(2, 1, "ball", 100)}, {}}};
  auto mc = rt::make<MovieClip>(t);
  Ref<rt::DisplayObject> a(mc->getChildByName("ball"));
  mc->gotoAndStop(2);
  EXPECT_NE(mc->getChildByName("ball"), a.get());
  EXPECT_EQ(mc->getChildByName("ball")->x(), 100);
}

// One operation on a ten-frame clip that stands stopped on frame 5, with the frame and playing
// state expected afterwards.
struct NavCase {
  const char* name;
  std::function<void(MovieClip&)> op;
  int frame;
  bool playing;
};
class Navigation : public ::testing::TestWithParam<NavCase> {};
TEST_P(Navigation, MovesThePlayhead) {
  auto t = frames(10);
  t->labels = {{4, "mid"}};
  auto mc = rt::make<MovieClip>(t);
  // This also stops the clip, so a case that expects playing to be true can only get it from its
  // own operation.
  mc->gotoAndStop(5);
  GetParam().op(*mc);
  EXPECT_EQ(mc->currentFrame(), GetParam().frame) << GetParam().name;
  EXPECT_EQ(mc->isPlaying(), GetParam().playing) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, Navigation,
    ::testing::Values(NavCase{"nextFrame stops",
                              [](MovieClip& m) {
                                // Playing is switched on first so that the expected false shows
                                // nextFrame stopping the clip, not just leaving it stopped.
                                m.play();
                                m.nextFrame();
                              },
                              6, false},
                      NavCase{"prevFrame", [](MovieClip& m) { m.prevFrame(); }, 4, false},
                      NavCase{"gotoAndPlay label", [](MovieClip& m) { m.gotoAndPlay("mid"); }, 4, true},
                      NavCase{"unknown label ignored", [](MovieClip& m) { m.gotoAndPlay("nope"); }, 5, false},
                      NavCase{"clamped high", [](MovieClip& m) { m.gotoAndStop(99); }, 10, false},
                      NavCase{"clamped low", [](MovieClip& m) { m.gotoAndPlay(-3); }, 1, true},
                      NavCase{"next at end stays",
                              [](MovieClip& m) {
                                // Frame 10 is the last one, and nextFrame stays there instead of
                                // wrapping round.
                                m.gotoAndStop(10);
                                m.nextFrame();
                              },
                              10, false},
                      NavCase{"advance when stopped", [](MovieClip& m) { m.advancePlayhead(); }, 5, false},
                      NavCase{"advance loops",
                              [](MovieClip& m) {
                                // Unlike nextFrame, a playing clip's advance goes from the last
                                // frame back to 1 and keeps playing.
                                m.gotoAndPlay(10);
                                m.advancePlayhead();
                              },
                              1, true}));

TEST(MovieClip, StopsOnArrivalAtAStopFrame) {
  auto t = frames(5);
  // A stop acts on arrival. Two advances go from 1 to 3, where playing ends; after play() the next
  // advance leaves for frame 4, so the stop does not hold a clip that already stands on it.
  t->stops = {3};
  auto mc = rt::make<MovieClip>(t);
  mc->advancePlayhead();
  mc->advancePlayhead();
  EXPECT_EQ(mc->currentFrame(), 3);
  EXPECT_FALSE(mc->isPlaying());
  mc->play();
  mc->advancePlayhead();
  EXPECT_EQ(mc->currentFrame(), 4);
  EXPECT_TRUE(mc->isPlaying());
}

TEST(MovieClip, LabelsListedInFrameOrder) {
  auto t = frames(9);
  // The labels are given out of order on purpose: the list must come back sorted by frame, as a at
  // 2, b at 5 and c at 7.
  t->labels = {{7, "c"}, {2, "a"}, {5, "b"}};
  auto mc = rt::make<MovieClip>(t);
  auto ls = mc->currentLabels();
  ASSERT_EQ(ls.size(), 3u);
  EXPECT_EQ(ls[0].name, "a");
  EXPECT_EQ(ls[2].frame, 7);
  // The clip is on frame 1, before the first label at frame 2, so there is no current label.
  EXPECT_EQ(mc->currentLabel(), "");
  EXPECT_EQ(mc->frameOfLabel("b"), 5);
  // Frames count from 1, so 0 is free to mean that no such label exists.
  EXPECT_EQ(mc->frameOfLabel("x"), 0);
}

TEST(MovieClip, MaskLayerMasksItsLayers) {
  auto t = frames(1);
  // The third part of a layer lists the names of the layers it masks. The test reads the link from
  // both ends.
  t->layers = {{"art", {key(1, 1, "art")}, {}}, {"hole", {key(1, 1, "hole")}, {"art"}}};
  auto mc = rt::make<MovieClip>(t);
  auto* art = mc->getChildByName("art");
  auto* hole = mc->getChildByName("hole");
  EXPECT_EQ(art->mask(), hole);
  EXPECT_EQ(hole->maskedBy(), art);
}

TEST(Playheads, NestedClipsEnterOnFrameOneAndPlayOnTheirOwn) {
  auto inner = frames(4);
  auto outer = frames(3);
  // The nested clip's key covers frames 2 and 3, so it is missing on frame 1 and must survive the
  // step from 2 to 3.
  outer->layers = {{"kid", {clipKey(2, 2, inner)}, {}}};
  auto stage = rt::make<rt::Stage>(100, 100);
  auto mc = rt::make<MovieClip>(outer);
  stage->addChild(mc);
  EXPECT_EQ(mc->getChildByName("kid"), nullptr);
  rt::advanceAllPlayheads(*stage);
  EXPECT_EQ(mc->currentFrame(), 2);
  auto* kid = dynamic_cast<MovieClip*>(mc->getChildByName("kid"));
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->currentFrame(), 1);  // made by this frame change, not advanced yet
  EXPECT_TRUE(kid->isPlaying());
  // The nested clip was already there when this pass began, so both playheads move: the outer one
  // to 3, the inner one from 1 to 2.
  rt::advanceAllPlayheads(*stage);
  EXPECT_EQ(mc->currentFrame(), 3);
  EXPECT_EQ(mc->getChildByName("kid"), kid);
  EXPECT_EQ(kid->currentFrame(), 2);
}

TEST(Playheads, OffStageClipsWaitAndRemovedClipsAreSkipped) {
  auto stage = rt::make<rt::Stage>(100, 100);
  auto a = rt::make<MovieClip>(frames(5));
  auto b = rt::make<MovieClip>(frames(5));
  auto off = rt::make<MovieClip>(frames(5));
  stage->addChild(a);
  stage->addChild(b);
  // trap's frame change, which runs first, takes b off the stage.
  auto removeB = std::make_shared<bool>(true);
  // The maker takes plain pointers because a Ref to the stage would close an ownership loop
  // through trap, its timeline and this maker. The test's own Refs keep the stage and b alive
  // while it runs.
  rt::Stage* st = stage.get();
  MovieClip* bb = b.get();
  auto t = frames(2);
  rt::TimelineKey k;
  k.at = 2;
  k.make = [st, bb, removeB]() -> Ref<rt::DisplayObject> {
    if (*removeB) st->removeChild(bb);
    return rt::make<rt::Shape>();
  };
  t->layers = {{"trap", {k}, {}}};
  auto trap = rt::make<MovieClip>(t);
  // Index 0 puts trap ahead of a and b, so its new frame removes b before b's turn. The pass must
  // cope with a child list that changes under it and still advance a.
  stage->addChildAt(trap, 0);
  rt::advanceAllPlayheads(*stage);
  EXPECT_EQ(trap->currentFrame(), 2);
  EXPECT_EQ(a->currentFrame(), 2);
  EXPECT_EQ(b->currentFrame(), 1);  // left the stage before its turn
  EXPECT_EQ(off->currentFrame(), 1);
  *removeB = false;
}

}  // namespace
