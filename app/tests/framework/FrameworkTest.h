#pragma once
// Shared set-up: the test kit's stage fixture (a runtime on the virtual
// clock, the headless sound recorder), the framework's and the fixture's asset
// libraries, and a clean framework.
#include <map>
#include <string>
#include <vector>

#include "testkit/base/StageFixture.h"

class FrameworkTest : public testkit::base::StageFixture {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;

  // The fixture game's state goes too.
  void endGame() override;
  // And the host record's stage size is the default again.
  void resetFramework() override;
  // Names of the sounds started so far, in order.
  std::vector<std::string> played() const;
  int liveDelta() const { return rt::live::total() - baseline; }
  std::string liveReport() const;

  int baseline = 0;
  std::map<std::string, int> baselineSnapshot;
};
