// Sequences: tweens, waits and calls one after another on the frame clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rt/core/Object.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"
#include "rt/tween/Tween.h"

using namespace rt;
using namespace rt::tween;

namespace {

// Runs chains of tweens, waits and calls built with sequence() and set going by start(), checking
// values and callbacks as the clock advances. Steps follow each other on one time line: each
// begins where the step before it ends, and calls take no time. Pausing moves the rest of the
// line, while killing, completing early or closing the scope ends it. Checks at odd times such as
// 3458 ms hit the last frame before an expected end.
struct Sequences : ::testing::Test {
  Runtime rt;
  Ref<Sprite> s = make<Sprite>();
};

TEST_F(Sequences, TweenWaitTweenThenOnComplete) {
  int completes = 0;
  sequence()
      ->to(s.get(), 0.5, {.props = {{Prop::Y, 384}}, .ease = Ease::CircOut})
      .wait(1)
      .to(s.get(), 2, {.props = {{Prop::Y, -100}}, .ease = Ease::CircOut})
      .onComplete([&] { ++completes; })
      .start();
  rt.advance(500);
  EXPECT_EQ(s->y(), 384);
  rt.advance(1000);
  EXPECT_EQ(s->y(), 384);  // waiting
  // The target counts as tweening during a wait too, because the sequence still has steps for it.
  EXPECT_TRUE(isTweening(s.get()));
  rt.advance(1000);  // half way through the last step
  // The last step runs from 1500 to 3500 ms. At 2500 CircOut gives sqrt(1 - 0.5^2) = sqrt(0.75) of
  // the way from 384 to -100, a distance of 484.
  EXPECT_NEAR(s->y(), 384 - 484 * std::sqrt(0.75), 1e-9);
  rt.advance(958);
  EXPECT_EQ(completes, 0);
  rt.advance(42);  // 3500 ms
  EXPECT_EQ(s->y(), -100);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(isTweening(s.get()));
  rt.advance(1000);
  EXPECT_EQ(completes, 1);
}

TEST_F(Sequences, CallsAndStepsRunInOrderAndAStepMayTweenSeveralProperties) {
  std::vector<std::string> log;
  // Scale starts at 1, so without this the step to 1 would have nothing to show.
  s->setScaleX(0);
  s->setScaleY(0);
  sequence()
      ->call([&] { log.push_back("call 1"); })
      .to(s.get(), 0.5,
          {.props = {{Prop::ScaleX, 1}, {Prop::ScaleY, 1}}, .onComplete = [&] { log.push_back("grown"); }})
      .call([&] { log.push_back("call 2"); })
      .to(s.get(), 2, {.props = {{Prop::Alpha, 0}, {Prop::Y, -50}}})
      .onComplete([&] { log.push_back("done"); })
      .start();
  EXPECT_TRUE(log.empty());  // starts on the next step
  rt.stepFrame();
  EXPECT_EQ(log, std::vector<std::string>{"call 1"});
  // The half-second tween ends at 500 although the call before it ran in the frame at 41. Steps
  // are therefore timed from the sequence's start at 0, not from the frame that first served it.
  rt.advance(459);  // 500 ms
  EXPECT_EQ(s->scaleX(), 1);
  EXPECT_EQ(s->scaleY(), 1);
  // "grown" and "call 2" come in the same frame: a finished step leads straight on to the next.
  EXPECT_EQ(log, (std::vector<std::string>{"call 1", "grown", "call 2"}));
  rt.advance(1000);
  // The default curve covers 0.75 of the way at half time: alpha 1 - 0.75 = 0.25 and y -50 * 0.75
  // = -37.5.
  EXPECT_NEAR(s->alpha(), 0.25, 1e-9);  // both together, half way
  EXPECT_NEAR(s->y(), -37.5, 1e-9);
  rt.advance(1000);
  EXPECT_EQ(log.back(), "done");
  EXPECT_EQ(s->alpha(), 0);
}

TEST_F(Sequences, PauseAndResumeShiftTheRest) {
  int completes = 0;
  Ref<Sequence> q =
      sequence()->to(s.get(), 1, {.props = {{Prop::X, 100}}}).wait(0.5).onComplete([&] { ++completes; }).start();
  rt.advance(500);
  q->pause();
  rt.advance(2000);
  // x stays at its value from 500 ms, 0.75 of 100, however long the pause lasts.
  EXPECT_NEAR(s->x(), 75, 1e-9);
  EXPECT_EQ(completes, 0);
  q->resume();
  rt.advance(958);  // 3458 ms
  EXPECT_EQ(completes, 0);
  rt.advance(42);  // 3500 ms: 1.5 s of steps plus the 2 s pause
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(s->x(), 100);
}

TEST_F(Sequences, KillStopsWhereItStands) {
  int calls = 0, completes = 0;
  Ref<Sequence> q = sequence()
                        ->to(s.get(), 1, {.props = {{Prop::X, 100}}})
                        .call([&] { ++calls; })
                        .onComplete([&] { ++completes; })
                        .start();
  rt.advance(500);
  q->kill();
  rt.advance(2000);
  EXPECT_NEAR(s->x(), 75, 1e-9);
  // The call came after the killed step, so it must not run, and neither may onComplete.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(q->active());
}

TEST_F(Sequences, KillTweensOfCompletesTheRemainingSteps) {
  for (bool complete : {false, true}) {
    Runtime r;
    auto d = make<Sprite>();
    int calls = 0, completes = 0;
    sequence()
        ->to(d.get(), 1, {.props = {{Prop::X, 100}}})
        .call([&] { ++calls; })
        .wait(5)
        .to(d.get(), 1, {.props = {{Prop::Y, 50}}})
        .onComplete([&] { ++completes; })
        .start();
    r.advance(500);
    ASSERT_TRUE(isTweening(d.get()));
    // With complete set, the remaining steps are carried out at once in place: x ends at 100, the
    // call runs, the 5 s wait is skipped and y ends at 50. Otherwise x stays at 75 and the later
    // steps are dropped.
    killTweensOf(d.get(), complete);
    EXPECT_FALSE(isTweening(d.get()));
    // Long enough for the whole sequence to have played, so a second run of its callbacks would
    // show in the counts.
    r.advance(10000);
    EXPECT_NEAR(d->x(), complete ? 100 : 75, 1e-9);
    EXPECT_EQ(d->y(), complete ? 50 : 0);
    EXPECT_EQ(calls, complete ? 1 : 0);
    EXPECT_EQ(completes, complete ? 1 : 0);
  }
}

TEST_F(Sequences, ClosedScopeDropsTheSequence) {
  scope::Id game = scope::open();
  int calls = 0;
  {
    scope::Guard g(game);
    sequence()->wait(0.5).call([&] { ++calls; }).onComplete([&] { ++calls; }).start();
  }
  rt.advance(100);
  // Closed at 100 ms, during the wait, so neither the call nor onComplete has run yet.
  scope::close(game);
  rt.advance(1000);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(rt.tweens().activeCount(), 0u);
}

TEST_F(Sequences, TargetsArePinnedUntilTheEnd) {
  int baseline = live::total();
  {
    auto d = make<Sprite>();
    sequence()->wait(0.5).to(d.get(), 0.5, {.props = {{Prop::X, 5}}}).start();
  }
  // The sequence is still waiting and its tween step hasn't begun, yet the sprite must already be
  // held, since the step was given a bare pointer.
  EXPECT_GT(live::total(), baseline);
  rt.advance(1000);
  EXPECT_EQ(live::total(), baseline);
}

}  // namespace
