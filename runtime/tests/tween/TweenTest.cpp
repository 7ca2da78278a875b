// Tweens of display properties and plain fields on the frame clock.
#include <gtest/gtest.h>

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

// Tweens display properties and plain fields, then checks values at chosen frame times. A tween
// takes its start values when it begins, after any delay, and at that moment takes over properties
// that older tweens of the same target were driving. It keeps its target or owner alive until it
// ends. The default curve covers 0.75 of the way at half time, hence the many 75s. The sprite is
// drawn 100 by 50 and put on the stage.
struct Tweens : ::testing::Test {
  Runtime rt;
  Ref<Sprite> s = make<Sprite>();
  Tweens() {
    s->graphics().beginFill(0xff0000);
    s->graphics().drawRect(0, 0, 100, 50);
    s->graphics().endFill();
    rt.stage().addChild(s);
  }
};

// Deriving from Object lets it be held by a Ref and counted by live::total, which the lifetime
// tests depend on.
struct Score : Object {
  double score = 0;
  double other = 0;
};

double get(DisplayObject& d, Prop p) {
  switch (p) {
    case Prop::X: return d.x();
    case Prop::Y: return d.y();
    case Prop::ScaleX: return d.scaleX();
    case Prop::ScaleY: return d.scaleY();
    case Prop::Rotation: return d.rotation();
    case Prop::Alpha: return d.alpha();
    case Prop::Width: return d.width();
    case Prop::Height: return d.height();
  }
  // The switch has no default, so a compiler that checks enums can point out a Prop added without
  // a case.
  return 0;
}

TEST_F(Tweens, EachPropertyEasesOutByDefault) {
  struct Case {
    Prop p;
    const char* name;
    double to, atHalf;
  };
  // Start values: x 0, y 0, scale 1, rotation 0, alpha 1, width 100, height 50.
  const Case cases[] = {
      {Prop::X, "x", 100, 75},
      {Prop::Y, "y", -40, -30},
      {Prop::ScaleX, "scaleX", 3, 2.5},
      {Prop::ScaleY, "scaleY", 0, 0.25},
      {Prop::Rotation, "rotation", 90, 67.5},
      {Prop::Alpha, "alpha", 0, 0.25},
      {Prop::Width, "width", 200, 175},
      {Prop::Height, "height", 150, 125},
  };
  for (const Case& c : cases) {
    // A fresh runtime for each case makes its clock start at 0, so 500 ms is the middle of the
    // tween.
    Runtime r;
    auto d = make<Sprite>();
    d->graphics().beginFill(0);
    d->graphics().drawRect(0, 0, 100, 50);
    to(d.get(), 1, {.props = {{c.p, c.to}}});
    r.advance(500);  // frame 12 starts at exactly 500 ms
    EXPECT_NEAR(get(*d, c.p), c.atHalf, 1e-9) << c.name;
    r.advance(500);
    EXPECT_NEAR(get(*d, c.p), c.to, 1e-9) << c.name;
    EXPECT_FALSE(isTweening(d.get())) << c.name;
  }
}

TEST_F(Tweens, DelayedTweenReadsItsStartValuesWhenItStarts) {
  int completes = 0;
  to(s.get(), 0.5, {.props = {{Prop::X, 100}}, .delay = 0.5, .ease = Ease::Linear, .onComplete = [&] { ++completes; }});
  // A tween still in its delay already counts as tweening.
  EXPECT_TRUE(isTweening(s.get()));
  rt.advance(250);
  EXPECT_EQ(s->x(), 0);
  s->setX(20);  // changed during the delay: the tween starts from here
  rt.advance(500);
  // The tween starts at 500 ms from x = 20, so at 750 it is half way: 20 + 80 * 0.5 = 60. Had it
  // read x when it was created, it would be at 50.
  EXPECT_NEAR(s->x(), 20 + 80 * 0.5, 1e-9);
  EXPECT_EQ(completes, 0);
  rt.advance(250);
  EXPECT_EQ(s->x(), 100);
  EXPECT_EQ(completes, 1);
}

TEST_F(Tweens, FromSetsTheGivenValuesAndReturnsToThePresentOnes) {
  s->setX(50);
  s->setAlpha(0.8);
  // The present values 50 and 0.8 become the end, so they must be read before the given ones are
  // written over them.
  from(s.get(), 1, {.props = {{Prop::X, 0}, {Prop::Alpha, 0}}});
  EXPECT_EQ(s->x(), 0);  // no delay: starts at once
  EXPECT_EQ(s->alpha(), 0);
  rt.advance(500);
  EXPECT_NEAR(s->x(), 37.5, 1e-9);
  rt.advance(500);
  EXPECT_EQ(s->x(), 50);
  EXPECT_NEAR(s->alpha(), 0.8, 1e-12);
}

TEST_F(Tweens, OnCompleteMayStartANewTweenOfTheSameTarget) {
  bool tweeningInside = true;
  to(s.get(), 0.5, {.props = {{Prop::X, 100}}, .onComplete = [&] {
                      // The finished tween leaves the active set before its callback runs. That
                      // lets the callback start another tween on the same property without the old
                      // one getting in the way.
                      tweeningInside = isTweening(s.get());
                      to(s.get(), 0.5, {.props = {{Prop::X, 0}}, .ease = Ease::Linear});
                    }});
  rt.advance(500);
  EXPECT_FALSE(tweeningInside);  // it had left the active set
  EXPECT_EQ(s->x(), 100);
  EXPECT_TRUE(isTweening(s.get()));
  // The new tween began at 500 ms with x = 100, so at 750 it is half way down to 0.
  rt.advance(250);
  EXPECT_NEAR(s->x(), 50, 1e-9);
  rt.advance(250);
  EXPECT_EQ(s->x(), 0);
}

TEST_F(Tweens, OnCompleteMayKillAnotherTween) {
  int otherCompletes = 0;
  Ref<Tween> other =
      to(s.get(), 1, {.props = {{Prop::Y, 100}}, .ease = Ease::Linear, .onComplete = [&] { ++otherCompletes; }});
  // The kill comes from a callback while the tweens are being stepped, so the set of active tweens
  // changes in the middle of that pass.
  to(s.get(), 0.5, {.props = {{Prop::X, 100}}, .onComplete = [&] { other->kill(); }});
  rt.advance(500);
  EXPECT_NEAR(s->y(), 50, 1e-9);
  rt.advance(1000);
  // y stays at the 50 it had reached at 500 ms. A tween still running would have ended at 100 by
  // now.
  EXPECT_NEAR(s->y(), 50, 1e-9);
  EXPECT_EQ(otherCompletes, 0);
  EXPECT_FALSE(other->active());
}

TEST_F(Tweens, PauseAndResumeMoveTheEnd) {
  int completes = 0;
  Ref<Tween> t = to(s.get(), 1, {.props = {{Prop::X, 100}}, .onComplete = [&] { ++completes; }});
  rt.advance(500);
  t->pause();
  EXPECT_TRUE(t->paused());
  rt.advance(1000);
  EXPECT_NEAR(s->x(), 75, 1e-9);
  t->resume();
  // Reaches 1958 ms, the last frame before the shifted end at 2000. The tween has run 958 of its
  // 1000 ms.
  rt.advance(458);
  EXPECT_EQ(completes, 0);
  EXPECT_LT(s->x(), 100);
  rt.advance(42);  // 2000 ms: 1 s of running plus the 1 s pause
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(s->x(), 100);
}

TEST_F(Tweens, KillLeavesTheValueWhereItStood) {
  int completes = 0;
  Ref<Tween> t = to(s.get(), 1, {.props = {{Prop::X, 100}}, .onComplete = [&] { ++completes; }});
  rt.advance(500);
  // Kill neither jumps to the end nor goes back: x keeps 0.75 of 100.
  t->kill();
  rt.advance(1000);
  EXPECT_NEAR(s->x(), 75, 1e-9);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(isTweening(s.get()));
}

TEST_F(Tweens, CompleteJumpsToTheEnd) {
  int completes = 0;
  Ref<Tween> t = to(s.get(), 1, {.props = {{Prop::X, 100}}, .delay = 1, .onComplete = [&] { ++completes; }});
  rt.advance(100);
  // Called at 100 ms, still inside the one-second delay. The end value is set and onComplete runs
  // during this call, without waiting for a frame.
  t->complete();
  EXPECT_EQ(s->x(), 100);
  EXPECT_EQ(completes, 1);
  // The tween has already ended, so another complete must do nothing and leave the count at 1.
  t->complete();
  rt.advance(3000);
  EXPECT_EQ(completes, 1);
}

TEST_F(Tweens, NewerTweenTakesThePropertyFromOlderOnes) {
  struct Case {
    const char* name;
    std::vector<std::pair<Prop, double>> older;
    bool olderCompletes;
  };
  const Case cases[] = {
      {"keeps y", {{Prop::X, 100}, {Prop::Y, 100}}, true},
      {"nothing left", {{Prop::X, 100}}, false},
  };
  for (const Case& c : cases) {
    Runtime r;
    auto d = make<Sprite>();
    int olderCompletes = 0;
    Ref<Tween> older = to(d.get(), 1, {.props = c.older, .onComplete = [&] { ++olderCompletes; }});
    r.advance(500);
    to(d.get(), 0.5, {.props = {{Prop::X, -100}}, .ease = Ease::Linear});
    r.advance(250);
    // The new tween starts at 500 ms from x = 75, so half way to -100 is 75 - 175 * 0.5 = -12.5.
    EXPECT_NEAR(d->x(), 75 - 175 * 0.5, 1e-9) << c.name;
    r.advance(500);
    EXPECT_EQ(d->x(), -100) << c.name;
    EXPECT_EQ(olderCompletes, c.olderCompletes ? 1 : 0) << c.name;
    if (c.olderCompletes) {
      EXPECT_EQ(d->y(), 100) << c.name;
    }
    EXPECT_FALSE(older->active()) << c.name;
  }
}

TEST_F(Tweens, DelayedTweenTakesThePropertyOnlyWhenItStarts) {
  Ref<Tween> older = to(s.get(), 1, {.props = {{Prop::X, 100}}, .ease = Ease::Linear});
  to(s.get(), 0.5, {.props = {{Prop::X, 0}}, .delay = 0.5, .ease = Ease::Linear});
  rt.advance(250);
  EXPECT_NEAR(s->x(), 25, 1e-9);
  // The newer tween is still waiting, so the older one keeps driving x.
  EXPECT_TRUE(older->active());
  rt.advance(500);
  EXPECT_FALSE(older->active());
  EXPECT_NEAR(s->x(), 25, 1e-9);  // from 50 at 500 ms, half way to 0
}

TEST_F(Tweens, FieldTweenCallsOnUpdateEveryStep) {
  int baseline = live::total();
  std::vector<double> seen;
  {
    auto score = make<Score>();
    Score* p = score.get();
    // The callback keeps a bare pointer, which works because the tween holds the owner for as long
    // as it can call back. The block's own reference ends right after this.
    toFields(score, 1, {.fields = {{&p->score, 100}}, .onUpdate = [&seen, p] { seen.push_back(p->score); }});
  }
  EXPECT_EQ(live::total(), baseline + 2);  // the owner and the tween
  rt.advance(1000);
  // One update for each of the 24 frames, the last of them included.
  ASSERT_EQ(seen.size(), 24u);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  // Index 11 is the 12th frame, at exactly 500 ms.
  EXPECT_NEAR(seen[11], 75, 1e-9);  // 500 ms
  EXPECT_EQ(seen.back(), 100);
  EXPECT_EQ(live::total(), baseline);
}

TEST_F(Tweens, FieldsOfOneOwnerOverwriteByField) {
  auto score = make<Score>();
  Ref<Tween> a = toFields(score, 1, {.fields = {{&score->score, 100}, {&score->other, 10}}});
  rt.advance(500);
  // Overwriting goes by the field's address, not by owner: this takes score from the first tween,
  // which goes on to bring other to 10 at 1000 ms.
  toFields(score, 0.5, {.fields = {{&score->score, 0}}});
  rt.advance(500);
  EXPECT_EQ(score->score, 0);
  EXPECT_EQ(score->other, 10);
}

TEST_F(Tweens, KillTweensOfStandsOrCompletes) {
  for (bool complete : {false, true}) {
    Runtime r;
    auto d = make<Sprite>();
    int completes = 0;
    to(d.get(), 1, {.props = {{Prop::X, 100}}, .onComplete = [&] { ++completes; }});
    // This tween is still in its delay at 500 ms. Completing must finish it as well, alpha going
    // to 0 and its callback running, which makes two completions.
    to(d.get(), 1, {.props = {{Prop::Alpha, 0}}, .delay = 2, .onComplete = [&] { ++completes; }});
    r.advance(500);
    killTweensOf(d.get(), complete);
    EXPECT_FALSE(isTweening(d.get()));
    r.advance(3000);
    EXPECT_NEAR(d->x(), complete ? 100 : 75, 1e-9);
    EXPECT_EQ(d->alpha(), complete ? 0 : 1);
    EXPECT_EQ(completes, complete ? 2 : 0);
  }
}

TEST_F(Tweens, ClosedScopeDropsTheTweenWithoutCallbacks) {
  scope::Id game = scope::open();
  int updates = 0, completes = 0;
  scope::Id seen = 0;
  {
    scope::Guard g(game);
    to(s.get(), 1, {.props = {{Prop::X, 100}}, .onUpdate = [&] {
                      ++updates;
                      seen = scope::current();
                    }});
    // Uses y so that it doesn't take x from the tween above; both must still be running when the
    // scope closes.
    to(s.get(), 1, {.props = {{Prop::Y, 100}}, .onComplete = [&] { ++completes; }});
  }
  rt.stepFrame();
  EXPECT_EQ(updates, 1);
  // The callback runs under the scope the tween was made in, although that guard is long gone.
  EXPECT_EQ(seen, game);
  scope::close(game);
  rt.advance(2000);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(rt.tweens().activeCount(), 0u);
}

TEST_F(Tweens, TargetRemovedFromTheStageKeepsAnimatingSafely) {
  int baseline = live::total();
  bool done = false;
  {
    auto d = make<Sprite>();
    rt.stage().addChild(d);
    Sprite* raw = d.get();
    // The callback captures a bare pointer. After the sprite leaves the stage and the block ends,
    // only the tween holds it, so it must not be let go before onComplete has run.
    to(raw, 1, {.props = {{Prop::Y, 200}}, .onComplete = [&done, raw] { done = raw->y() == 200; }});
    rt.advance(500);
    rt.stage().removeChild(raw);
  }
  rt.advance(500);
  EXPECT_TRUE(done);
  EXPECT_EQ(live::total(), baseline);
}

TEST_F(Tweens, TweenMadeDuringAStepStartsSteppingNextFrame) {
  std::vector<std::int64_t> updatesAt;
  double fromFrame1 = -1;
  to(s.get(), 1, {.props = {{Prop::Y, 100}}, .onUpdate = [&] {
                    // Makes the inner tween in the first frame only. Without this each step would
                    // start a new one and take x from the one before.
                    if (rt.frameCount() != 1) return;
                    // Drives x while the outer tween drives y, so that neither overwrites the
                    // other.
                    to(s.get(), 1, {.props = {{Prop::X, 100}}, .ease = Ease::Linear, .onUpdate = [&] {
                                      updatesAt.push_back(rt.now());
                                      if (fromFrame1 < 0) fromFrame1 = s->x();
                                    }});
                  }});
  rt.stepFrame();
  EXPECT_TRUE(updatesAt.empty());
  rt.stepFrame();
  ASSERT_EQ(updatesAt.size(), 1u);
  EXPECT_EQ(updatesAt[0], 83);
  // The first step comes at 83 ms but time counts from creation at 41: 42 of 1000 ms on the way to
  // 100 gives 4.2.
  EXPECT_NEAR(fromFrame1, (83 - 41) / 10.0, 1e-9);  // started at its creation, 41 ms
}

TEST_F(Tweens, LiveObjectsReturnToBaselineAfterTweensEnd) {
  int baseline = live::total();
  {
    auto d = make<Sprite>();
    auto score = make<Score>();
    to(d.get(), 0.5, {.props = {{Prop::X, 10}}});
    from(d.get(), 0.5, {.props = {{Prop::Alpha, 0}}, .delay = 0.25});
    toFields(score, 1, {.fields = {{&score->score, 1}}});
    // At 5 s this would outlast the 2 s advanced below, so the baseline is reached only if kill
    // releases the target.
    Ref<Tween> killed = to(d.get(), 5, {.props = {{Prop::Rotation, 45}}});
    killed->kill();
    // The tweens and the sequence drive different properties, so none is ended early by another.
    // Those not killed finish within 1 s.
    sequence()->to(d.get(), 0.25, {.props = {{Prop::Y, 5}}}).wait(0.25).call([] {}).start();
  }
  EXPECT_GT(live::total(), baseline);
  rt.advance(2000);
  EXPECT_EQ(rt.tweens().activeCount(), 0u);
  EXPECT_EQ(live::total(), baseline);
}

}  // namespace
