#pragma once
// Shared set-up: a runtime on the virtual clock, the headless sound recorder,
// the framework's and the fixture's asset libraries, and a clean framework.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rt/audio/HeadlessAudio.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"

class FrameworkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Ends whatever a test left of a game and forgets the host record.
  static void resetFramework();
  rt::Stage& stage() { return runtime.stage(); }
  void frames(int n);
  void tap(double x, double y);
  // Names of the sounds started so far, in order.
  std::vector<std::string> played() const;
  int liveDelta() const { return rt::live::total() - baseline; }
  std::string liveReport() const;

  rt::Runtime runtime;
  rt::HeadlessAudio audio;
  int baseline = 0;
  std::map<std::string, int> baselineSnapshot;
};
