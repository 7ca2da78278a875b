#pragma once
// A game in a stub host on a runtime of its own (testkit/StubStage.h): the
// host stands on the stage, and after each test it has ended its game.
#include "testkit/StubHost.h"
#include "testkit/StubStage.h"

namespace testkit {

class StubHostTest : public StubStage {
 public:
  // The live count after a frame: what expectAllGone() compares with.
  int liveBaseline();
  // Once the host has ended the game: 48 frames for whatever might run on,
  // the host's record dropped, and every object made since the baseline gone.
  void expectAllGone(int baseline);
  // Nothing of an ended game runs on: no timer, no tween, no sound.
  void expectNothingRuns();

  rt::Ref<StubHost> host;

 protected:
  void SetUp() override;
  void endGame() override;
};

}  // namespace testkit
