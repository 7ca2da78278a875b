// One-shot and repeating timers on the frame clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/core/Object.h"
#include "rt/display/Shape.h"
#include "rt/time/Runtime.h"
#include "rt/time/TimerQueue.h"

using namespace rt;

namespace {

// Checks one-shot and repeating timers, mostly through the free functions that use the current
// Runtime, and once on a TimerQueue driven by hand. A due callback waits for the timer phase of
// the first frame starting at or after its due time, so the expected times are frame starts such
// as 41, 83 and 125 ms. Timers due in the same frame run by due time and then by creation, and a
// callback may clear or add timers while that goes on.
struct Timers : ::testing::Test {
  Runtime rt;
};

TEST_F(Timers, IdsAreNonZeroAndNeverReused) {
  std::vector<TimerId> ids;
  for (int i = 0; i < 5; ++i) {
    TimerId id = setTimeout([] {}, 10);
    EXPECT_NE(id, 0u);
    for (TimerId o : ids) EXPECT_NE(o, id);
    ids.push_back(id);
    // Clearing at once empties the queue each round, which is when a scheme that recycles ids
    // would hand out the same one again.
    clearTimeout(id);
  }
  rt.advance(100);
  TimerId after = setInterval([] {}, 10);
  for (TimerId o : ids) EXPECT_NE(o, after);
}

TEST_F(Timers, FireByDueTimeThenCreationOrder) {
  std::vector<std::string> order;
  struct Case {
    const char* name;
    std::int64_t ms;
  };
  // b10, c10 and f10 share a due time and must keep this order, while d0 overtakes all that were
  // created before it.
  const Case cases[] = {{"a30", 30}, {"b10", 10}, {"c10", 10}, {"d0", 0}, {"e20", 20}, {"f10", 10}};
  for (const Case& c : cases) setTimeout([&order, n = c.name] { order.push_back(n); }, c.ms);
  rt.stepFrame();  // 41 ms: all due in one frame
  EXPECT_EQ(order, (std::vector<std::string>{"d0", "b10", "c10", "f10", "e20", "a30"}));
}

TEST_F(Timers, FireInTheFirstFrameAtOrAfterTheirDueTime) {
  struct Case {
    std::int64_t ms;
    std::int64_t firedAt;
  };
  // A delay of 42 just misses the frame at 41 and waits for 83. In the same way 2001 waits for
  // frame 49 at 2041.
  const Case cases[] = {{0, 41}, {41, 41}, {42, 83}, {1000, 1000}, {3000, 3000}, {2001, 2041}};
  for (const Case& c : cases) {
    Runtime r;
    std::int64_t at = -1;
    setTimeout([&] { at = r.now(); }, c.ms);
    r.advance(c.ms);
    // Holds where the delay is itself a frame start. For the others advance stops short of the
    // firing frame, and the extra 100 ms below reaches it.
    if (c.firedAt == c.ms) {
      EXPECT_EQ(at, c.firedAt) << c.ms << " ms fires within advance(" << c.ms << ")";
    }
    r.advance(100);
    EXPECT_EQ(at, c.firedAt) << c.ms;
  }
}

TEST_F(Timers, ClearedInsideAnotherTimersCallbackInTheSameFrameDoesNotFire) {
  std::vector<std::string> log;
  TimerId victim = 0;
  setTimeout(
      [&] {
        log.push_back("first");
        clearTimeout(victim);
      },
      10);
  // Both this timer and the one at 10 ms are due in the frame at 41. The earlier callback captures
  // victim by reference, since the id is assigned only here.
  victim = setTimeout([&] { log.push_back("victim"); }, 20);
  TimerId interval = 0;
  interval = setInterval(
      [&] {
        log.push_back("interval");
        clearInterval(interval);  // clearing itself
      },
      5);
  rt.advance(500);
  EXPECT_EQ(log, (std::vector<std::string>{"interval", "first"}));
  EXPECT_EQ(rt.timers().size(), 0u);
}

TEST_F(Timers, TimeoutMadeDuringFiringWaitsForTheNextFrame) {
  std::vector<std::int64_t> at;
  // The inner timer is due at 41, the very time being served, yet it must wait for 83. Otherwise a
  // chain of zero delays could hold up one frame forever.
  setTimeout([&] { setTimeout([&] { at.push_back(rt.now()); }, 0); }, 0);
  rt.stepFrame();
  EXPECT_TRUE(at.empty());
  rt.stepFrame();
  EXPECT_EQ(at, std::vector<std::int64_t>{83});
}

TEST_F(Timers, IntervalCountsOverTime) {
  struct Case {
    std::int64_t interval;
    std::int64_t runMs;
    int count;
  };
  const Case cases[] = {
      {100, 1000, 10},   {250, 1000, 4}, {333, 1000, 3}, {1000, 1000, 1}, {10, 1000, 24},  // at most once a frame
      {100, 10000, 100},  // re-armed from the due time: no drift
      {41, 1000, 24},
  };
  for (const Case& c : cases) {
    Runtime r;
    int n = 0;
    std::int64_t last = 0;
    setInterval(
        [&] {
          ++n;
          EXPECT_GT(r.now(), last) << "twice in one frame";
          last = r.now();
        },
        c.interval);
    r.advance(c.runMs);
    EXPECT_EQ(n, c.count) << c.interval << " ms over " << c.runMs;
  }
}

TEST_F(Timers, CallbacksRunInTheirScopeAndAreDroppedWhenItCloses) {
  int baseline = live::total();
  scope::Id game = scope::open();
  int calls = 0;
  scope::Id seen = 0;
  {
    scope::Guard g(game);
    auto held = make<Shape>();
    // The closures own the shape. Dropping the timers has to destroy the closures too, or the live
    // count would stay above the baseline.
    setTimeout([&, held] { ++calls; }, 100);
    setInterval([&, held] { ++calls; }, 100);
    setTimeout([&] { seen = scope::current(); }, 10);
  }
  rt.advance(50);
  EXPECT_EQ(seen, game);
  EXPECT_EQ(rt.timers().size(), 2u);
  // Closed at 50 ms, after the 10 ms timer has fired and before the two at 100 ms are due.
  scope::close(game);
  rt.advance(1000);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(rt.timers().size(), 0u);
  EXPECT_EQ(live::total(), baseline);  // the captured object went with the timers
}

TEST_F(Timers, PlainQueueCountsFromItsLastFiring) {
  TimerQueue q;
  int n = 0;
  q.setTimeout([&] { ++n; }, 100);
  q.fireDue(99);
  EXPECT_EQ(n, 0);
  q.fireDue(100);
  EXPECT_EQ(n, 1);
  // The queue has no clock of its own. It takes the time of the last fireDue as now, so this is
  // due at 150.
  TimerId id = q.setTimeout([&] { ++n; }, 50);  // from 100
  EXPECT_TRUE(q.pending(id));
  q.fireDue(149);
  EXPECT_EQ(n, 1);
  q.fireDue(150);
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(q.pending(id));
}

TEST_F(Timers, GetTimerFollowsTheVirtualClock) {
  EXPECT_EQ(getTimer(), 0);
  // 1234 lies between the frames at 1208 and 1250, so getTimer reports the time advanced to, not
  // the start of the last frame.
  rt.advance(1234);
  EXPECT_EQ(getTimer(), 1234);
}

}  // namespace
