// rt::Timer: timer events, repeat counts, completion, and keeping itself alive.
#include <gtest/gtest.h>

#include <vector>

#include "rt/time/Runtime.h"
#include "rt/time/Timer.h"

using namespace rt;

namespace {

// Checks the event-sending Timer on the runtime's clock. After start it raises its count and sends
// TIMER at each due time; when the repeat count is reached it stops and then sends TIMER_COMPLETE.
// While running it holds a reference to itself, given up on stopping or completing, so it can
// outlive the code that made it.
struct TimerClass : ::testing::Test {
  Runtime rt;
};

TEST_F(TimerClass, RepeatCountThenComplete) {
  struct Case {
    double delay;
    int repeat;
    std::int64_t runMs;
    int ticks;
    int completes;
  };
  const Case cases[] = {
      {100, 3, 1000, 3, 1},
      {100, 0, 1000, 10, 0},
      {250, 1, 1000, 1, 1},
      {500, 5, 1000, 2, 0},
  };
  for (const Case& c : cases) {
    Runtime r;
    int ticks = 0, completes = 0;
    Ref<Timer> t = make<Timer>(c.delay, c.repeat);
    t->addEventListener(TimerEvent::TIMER, [&](Event& e) {
      ++ticks;
      // The count is raised before the event goes out, so a handler sees its own tick included.
      EXPECT_EQ(t->currentCount(), ticks);
      EXPECT_EQ(e.target(), t.get());
    });
    t->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) {
      ++completes;
      EXPECT_FALSE(t->running());
    });
    t->start();
    EXPECT_TRUE(t->running());
    r.advance(c.runMs);
    EXPECT_EQ(ticks, c.ticks) << c.delay << "/" << c.repeat;
    EXPECT_EQ(completes, c.completes) << c.delay << "/" << c.repeat;
    EXPECT_EQ(t->running(), c.completes == 0);
    // Ends the cases that are still running before the locals their handlers refer to go out of
    // scope.
    t->stop();
  }
}

TEST_F(TimerClass, StopKeepsTheCountResetClearsIt) {
  auto t = make<Timer>(100);
  int ticks = 0;
  t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
  t->start();
  rt.advance(350);
  t->stop();
  EXPECT_EQ(t->currentCount(), 3);
  rt.advance(1000);
  EXPECT_EQ(ticks, 3);
  // Starting again waits a full delay from 1350. The 50 ms that had passed since the tick due at
  // 300 are not credited.
  t->start();
  rt.advance(150);  // due at 1450, fired in the frame at 1458
  EXPECT_EQ(t->currentCount(), 4);
  t->reset();
  EXPECT_EQ(t->currentCount(), 0);
  EXPECT_FALSE(t->running());
}

TEST_F(TimerClass, StoppedFromItsOwnHandler) {
  auto t = make<Timer>(100, 10);
  int ticks = 0, completes = 0;
  t->addEventListener(TimerEvent::TIMER, [&](Event&) {
    // Stopping by hand at tick 2 of 10 cancels the rest and doesn't count as completion.
    if (++ticks == 2) t->stop();
  });
  t->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
  t->start();
  rt.advance(2000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(completes, 0);
}

TEST_F(TimerClass, RunningTimerKeepsItselfAlive) {
  int before = live::count<Timer>();
  int ticks = 0, completes = 0;
  {
    auto t = make<Timer>(100, 2);
    t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    t->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
    t->start();
  }
  // The only named reference is gone, so the extra object is held by the running timer itself.
  EXPECT_EQ(live::count<Timer>(), before + 1);
  rt.advance(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(live::count<Timer>(), before);  // let go once it stopped
}

TEST_F(TimerClass, StoppedTimerWithoutOwnerIsFreed) {
  int before = live::count<Timer>();
  Timer* raw = nullptr;
  {
    auto t = make<Timer>(100);
    raw = t.get();
    t->start();
  }
  rt.advance(150);
  // raw is valid up to here because the timer is running. stop gives up the last reference and
  // frees it, so raw must not be used afterwards.
  raw->stop();
  EXPECT_EQ(live::count<Timer>(), before);
}

TEST_F(TimerClass, NewDelayWhileRunningRestartsTheWait) {
  auto t = make<Timer>(1000);
  std::vector<std::int64_t> at;
  t->addEventListener(TimerEvent::TIMER, [&](Event&) { at.push_back(rt.now()); });
  t->start();
  rt.advance(500);
  t->setDelay(250);  // from 500: 750, 1000, ...
  rt.advance(500);
  // Keeping the old wait would have put the first tick at 1000 and left out 750.
  EXPECT_EQ(at, (std::vector<std::int64_t>{750, 1000}));
  t->stop();
}

}  // namespace
