/*
 * Puts a fresh StubHost on the stage for each test and offers the checks that an ended game leaves
 * nothing behind. A leak check takes liveBaseline() before the launch, ends the game through the
 * host, then calls expectAllGone() with that number.
 */
#include "testkit/StubHostTest.h"

#include "rt/time/TimerQueue.h"
#include "rt/tween/Tween.h"

namespace testkit {

void StubHostTest::SetUp() {
  StubStage::SetUp();
  host = rt::make<StubHost>();
  stage().addChild(host);
}

void StubHostTest::endGame() {
  // The host ends its game before the base class ends the framework's. Dropping the host makes a
  // second call harmless, as when a test resets the framework itself and the teardown does so
  // again.
  if (host) {
    host->end();
    host.reset();
  }
  StubStage::endGame();
}

int StubHostTest::liveBaseline() {
  frames(1);
  return rt::live::total();
}

void StubHostTest::expectAllGone(int baseline) {
  frames(48);
  // Recorded requests hold the game's data and callbacks, which could keep objects alive and spoil
  // the count.
  host->requests.clear();
  EXPECT_EQ(rt::live::total(), baseline) << "every object of the game is gone";
}

void StubHostTest::expectNothingRuns() {
  // Looks at this very moment and runs no frames, so the game must have ended before the call.
  EXPECT_EQ(runtime.timers().size(), 0u);
  EXPECT_EQ(runtime.tweens().activeCount(), 0u);
  EXPECT_EQ(audio.playingCount(), 0);
}

}  // namespace testkit
