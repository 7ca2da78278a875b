// The frame ticker: frame times, the order of the phases, posts and the
// enterFrame broadcast.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"
#include "rt/time/Timer.h"
#include "rt/time/TimerQueue.h"
#include "rt/tween/Tween.h"

using namespace rt;

namespace {

// Steps a runtime's virtual clock by hand and checks when frames start, in what order work runs
// inside one, and which posts and listeners are still served. Constructing a Runtime makes it the
// current one, which is how setTimeout and the tween functions reach it without a parameter. A
// test that builds a second Runtime therefore covers the fixture's until the inner one is
// destroyed. The expected times assume the default 24 frames a second, so frame n starts at
// floor(n * 1000 / 24) ms.
struct Frames : ::testing::Test {
  Runtime rt;
};

TEST_F(Frames, FrameNStartsAtFloorOfNTimesPeriod) {
  struct Case {
    int n;
    std::int64_t startMs;
  };
  // Frame 1 is 41.67 cut to 41, frame 2 is 83.33 cut to 83. Adding a rounded period instead would
  // drift: 24 * 41 gives 984, not 1000.
  const Case cases[] = {{0, 0}, {1, 41}, {2, 83}, {3, 125}, {4, 166}, {23, 958}, {24, 1000}, {48, 2000}};
  int ran = 0;
  for (const Case& c : cases) {
    // The cases share one runtime and it can't step back, so the table must stay sorted by n.
    while (ran < c.n) {
      rt.stepFrame();
      ++ran;
    }
    EXPECT_EQ(rt.frameCount(), c.n);
    EXPECT_EQ(rt.now(), c.startMs) << "frame " << c.n;
  }
  // The next frame is number 49: 49000 / 24 = 2041.67, cut to 2041.
  EXPECT_EQ(rt.nextFrameTime(), 2041);
}

TEST_F(Frames, AdvanceRunsEveryFrameDueInAnySplit) {
  // Each split adds up to 1000 ms. The pieces of 0 and 1 ms reach no frame by themselves, so their
  // time has to be carried into the next call. In {41, 42, 917} the first two calls end exactly on
  // frames 1 and 2.
  const std::vector<std::vector<std::int64_t>> splits = {{1000},        {500, 500}, {1, 999},
                                                         {41, 42, 917}, {0, 1000},  {999, 1}};
  for (const auto& split : splits) {
    Runtime r;
    std::vector<std::int64_t> starts;
    // now() inside a render callback is the start time of that frame, not the time advance is
    // heading for.
    r.onRender = [&] { starts.push_back(r.now()); };
    for (auto ms : split) r.advance(ms);
    EXPECT_EQ(r.frameCount(), 24);
    ASSERT_EQ(starts.size(), 24u);
    EXPECT_EQ(starts.front(), 41);
    EXPECT_EQ(starts.back(), 1000);
    EXPECT_EQ(r.now(), 1000);
    r.advance(1000);
    EXPECT_EQ(r.frameCount(), 48);
  }
}

TEST_F(Frames, PhasesRunInFixedOrder) {
  std::vector<std::string> log;
  // A clip whose second frame builds a child: the build marks the playhead phase.
  auto tl = std::make_shared<Timeline>();
  // A new clip stands on frame 1, so the first step moves it to frame 2 and runs the key's make
  // function.
  tl->totalFrames = 2;
  TimelineLayer layer;
  layer.name = "mark";
  TimelineKey key;
  key.at = 2;
  key.symbol = "mark";
  key.make = [&log] {
    log.push_back("playhead");
    return Ref<DisplayObject>(make<Shape>());
  };
  layer.keys.push_back(key);
  tl->layers.push_back(layer);
  auto clip = make<MovieClip>(tl);
  rt.stage().addChild(clip);

  // The hooks are set up in an order unlike the expected one, with enterFrame early and input near
  // the end, so the log can't match merely by order of registration.
  auto listener = make<Shape>();
  listener->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("enterFrame"); });
  double field = 0;
  auto owner = make<Shape>();
  tween::toFields(owner, 10, {.fields = {{&field, 1}}, .onUpdate = [&] { log.push_back("tween"); }});
  // A delay of 0 still waits for the timer phase of the next frame.
  setTimeout([&] { log.push_back("timer"); }, 0);
  rt.post([&] { log.push_back("completion"); });
  rt.postInput([&] { log.push_back("input"); });
  rt.onRender = [&] { log.push_back("render"); };

  rt.stepFrame();
  const std::vector<std::string> expected = {"input", "completion", "timer", "playhead",
                                             "tween", "enterFrame", "render"};
  EXPECT_EQ(log, expected);
}

TEST_F(Frames, PostsAreDeliveredNextFrameNeverReentrantly) {
  std::vector<std::string> log;
  // The inner post is made while posts are being delivered. It has to wait for the next frame,
  // otherwise a callback that posts again could keep one frame busy without end.
  rt.post([&] {
    log.push_back("a");
    rt.post([&] { log.push_back("posted in phase 1"); });
  });
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(rt.pendingPosts(), 1u);
  rt.stepFrame();
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  rt.stepFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "posted in phase 1"}));
  EXPECT_EQ(rt.pendingPosts(), 0u);
}

TEST_F(Frames, PostsOfAClosedScopeAreDropped) {
  int calls = 0;
  // The post is queued under this scope, which is closed before the frame that would deliver it.
  scope::Id s = scope::open();
  {
    scope::Guard g(s);
    rt.post([&] { ++calls; });
  }
  // A start value that differs from the scope expected later, so a callback that didn't run shows
  // up as a mismatch.
  scope::Id seen = 999;
  {
    scope::Guard g(scope::open());
    scope::Id inner = scope::current();
    rt.post([&seen] { seen = scope::current(); });
    scope::close(s);
    rt.stepFrame();
    EXPECT_EQ(seen, inner);
  }
  EXPECT_EQ(calls, 0);
}

// Being on the stage gives no priority: the off-stage shape is called first because its listener
// was added first. A plain dispatcher with no place in the display list is reached as well.
TEST_F(Frames, EnterFrameReachesEveryRegisteredDispatcherInOrder) {
  std::vector<std::string> log;
  auto onStage = make<Shape>();
  rt.stage().addChild(onStage);
  auto offStage = make<Shape>();
  auto plain = make<EventDispatcher>();
  auto late = make<Shape>();
  auto doomed = make<Shape>();
  Ref<Shape> lateAdded;

  offStage->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
    log.push_back("off");
    EXPECT_EQ(e.eventPhase(), EventPhase::AtTarget);
    // Added now: first called on the next frame.
    if (!lateAdded) {
      lateAdded = late;
      late->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("late"); });
    }
    // doomed comes later in the same broadcast, so removing its listener here must take effect
    // before its turn.
    doomed->removeAllEventListeners();
  });
  onStage->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("on"); });
  plain->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("plain"); });
  doomed->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("doomed"); });

  rt.stepFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"off", "on", "plain"}));
  log.clear();
  rt.stepFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"off", "on", "plain", "late"}));
}

TEST_F(Frames, EnterFrameSkipsADispatcherDestroyedDuringTheBroadcast) {
  std::vector<std::string> log;
  auto first = make<Shape>();
  auto second = make<Shape>();
  first->addEventListener(Event::ENTER_FRAME, [&](Event&) {
    log.push_back("first");
    // Drops the last reference to second while the broadcast still has it ahead. The broadcast
    // must neither call it nor touch the freed object, and its registration must go, which leaves
    // a count of 1.
    second.reset();
  });
  second->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("second"); });
  rt.stepFrame();
  rt.stepFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
  EXPECT_EQ(rt.enterFrameCount(), 1u);
}

TEST_F(Frames, EnterFrameDoesNotPropagate) {
  auto parent = make<Sprite>();
  auto child = make<Shape>();
  parent->addChild(child);
  rt.stage().addChild(parent);
  int parentCapture = 0, parentBubble = 0, childCalls = 0;
  // A capture listener on the parent would hear an ordinary event on its way to the child. The
  // broadcast is delivered at the target alone, so this one stays silent.
  parent->addEventListener(
      Event::ENTER_FRAME, [&](Event&) { ++parentCapture; }, true);
  child->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
    ++childCalls;
    EXPECT_EQ(e.target(), child.get());
  });
  rt.stepFrame();
  rt.stepFrame();
  EXPECT_EQ(childCalls, 2);
  EXPECT_EQ(parentCapture, 0);
  EXPECT_EQ(parentBubble, 0);
}

TEST_F(Frames, NewClipOnStageShowsItsFramesToEnterFrameHandlers) {
  auto tl = std::make_shared<Timeline>();
  tl->totalFrames = 3;
  auto clip = make<MovieClip>(tl);
  EXPECT_TRUE(clip->isPlaying());
  EXPECT_EQ(clip->currentFrame(), 1);
  std::vector<int> seen;
  clip->addEventListener(Event::ENTER_FRAME, [&](Event&) { seen.push_back(clip->currentFrame()); });
  rt.stage().addChild(clip);
  for (int i = 0; i < 4; ++i) rt.stepFrame();
  // The playhead moves before enterFrame is sent, so the first value seen is 2, not 1. After frame
  // 3 the clip wraps to 1.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
}

TEST_F(Frames, AFrameRateChangeCountsOnFromTheLatestFrame) {
  rt.advance(1000);
  rt.stage().setFrameRate(12);
  // Counted from the latest frame: 1000 + floor(1000 / 12) = 1083. Counting frame 25 from time
  // zero at the new rate would give 2083.
  EXPECT_EQ(rt.nextFrameTime(), 1083);
  rt.advance(1000);
  EXPECT_EQ(rt.frameCount(), 24 + 12);
  EXPECT_EQ(rt.now(), 2000);
}

// Uses no fixture, because a Runtime in the test would give current() something to return.
TEST(RuntimeStack, CurrentWithoutARuntimeAborts) { EXPECT_DEATH(Runtime::current(), "no runtime"); }

TEST(RuntimeStack, ANestedRuntimeRestoresThePreviousOne) {
  Runtime outer;
  EXPECT_EQ(&Runtime::current(), &outer);
  {
    Runtime inner(320, 240);
    EXPECT_EQ(&Runtime::current(), &inner);
    EXPECT_EQ(Runtime::current().stage().stageWidth(), 320);
  }
  EXPECT_EQ(&Runtime::current(), &outer);
  // The outer clock stood still while the inner runtime was current, so it reads exactly 100 after
  // this.
  outer.advance(100);
  EXPECT_EQ(getTimer(), 100);
}

TEST(RuntimeStack, NoRuntimeLeftAfterTheLastIsGone) {
  { Runtime r; }
  EXPECT_FALSE(Runtime::exists());
}

TEST(Teardown, ARuntimeGoneWithEverythingRunningLeavesNothingAlive) {
  // Taken before the runtime exists, so whatever the runtime itself creates must be gone again
  // too.
  int baseline = live::total();
  {
    // Declared first in the block and so destroyed last. By then the local references are gone,
    // and what is still alive is held by pending tweens, timers, posts or the display list.
    Runtime r;
    auto clip = make<Sprite>();
    r.stage().addChild(clip);
    auto held = make<Shape>();
    tween::to(clip.get(), 10, {.props = {{tween::Prop::X, 100}}});
    tween::sequence()->wait(5).to(held.get(), 1, {}).start();
    setTimeout([held] {}, 10000);
    setInterval([held] {}, 100);
    auto timer = make<Timer>(100);
    timer->start();
    r.post([held] {});
    clip->addEventListener(Event::ENTER_FRAME, [](Event&) {});
    r.advance(500);
    // Makes sure the block really created objects, otherwise the final comparison would prove
    // nothing.
    EXPECT_GT(live::total(), baseline);
  }
  EXPECT_FALSE(Runtime::exists());
  // The lambda runs only if the check fails, and lists the kinds of object left over with their
  // counts.
  EXPECT_EQ(live::total(), baseline) << [] {
    std::string left;
    for (auto& [name, n] : live::snapshot()) left += name + " x" + std::to_string(n) + " ";
    return left;
  }();
}

TEST_F(Frames, RandomIsUniformInUnitIntervalAndSeedable) {
  rt.seed(7);
  std::vector<double> a;
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    double v = rt.random();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    if (i < 5) a.push_back(v);
    sum += v;
  }
  // The mean of 10000 uniform values has a standard error of about 0.003, so 0.02 leaves wide room
  // for any seed.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
  rt.seed(7);
  // Exact comparison is right here: the same seed must replay the same sequence bit for bit.
  for (double v : a) EXPECT_EQ(rt.random(), v);
}

TEST_F(Frames, WallClockIsBasePlusVirtualTimeWhenFixed) {
  // Until a base is set the value comes from the real clock, so it can only be checked against a
  // lower bound.
  std::int64_t real = rt.wallClockMs();
  EXPECT_GT(real, 1600000000000LL);
  rt.setWallClockBase(1700000000000LL);
  rt.advance(1500);
  EXPECT_EQ(rt.wallClockMs(), 1700000001500LL);
}

TEST_F(Frames, RealTimeHostDoesNotCatchUpALongStall) {
  rt.runUntil(100);
  EXPECT_EQ(rt.frameCount(), 2);
  rt.runUntil(60000);  // a minute away: one frame, then on from there
  EXPECT_EQ(rt.frameCount(), 3);
  EXPECT_EQ(rt.now(), 60000);
  // Ticks come every 10 ms, so frames run a little late: the one due at 60041 runs at 60050. Such
  // small delays must not move later frames. Counting anew from each tick would space them 50 ms
  // apart and give 20 frames in this second instead of 24.
  for (std::int64_t t = 60010; t <= 61000; t += 10) rt.runUntil(t);  // a host's ticks
  EXPECT_EQ(rt.frameCount(), 27);
}

}  // namespace
