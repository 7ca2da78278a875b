#pragma once
// A runtime on the virtual clock with the headless sound recorder, for tests
// of a game without the app; after each test the framework has ended its game
// and forgotten the app's root and stage, the stage is empty and no sound plays.
#include <gtest/gtest.h>

#include "rt/audio/HeadlessAudio.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"

namespace testkit::base {

// Its helpers are public, for the tables of cases that take the fixture.
class StageFixture : public ::testing::Test {
 public:
  // Ends whatever a test left of a game, then forgets the app's root and stage.
  virtual void resetFramework();
  rt::Stage& stage() { return runtime.stage(); }
  void frames(int n);
  void tap(double x, double y);

  rt::Runtime runtime;
  rt::HeadlessAudio audio;

 protected:
  void SetUp() override;
  void TearDown() override;
  // The game manager's game; a fixture adds what else of its game outlives
  // the game's root.
  virtual void endGame();
};

}  // namespace testkit::base
