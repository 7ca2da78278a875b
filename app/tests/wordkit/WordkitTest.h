#pragma once
// A runtime of its own (testkit/StubStage.h) with the asset libraries of the
// framework and the word games, and the install root set to the source tree
// (lib2/que is the real question library).
#include <string>

#include "testkit/StubHost.h"
#include "testkit/StubStage.h"

using testkit::StubHost;

class WordkitTest : public testkit::StubStage {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;

  static std::string fixtures() { return WORDKIT_FIXTURES; }
  // The text of a file read through the platform (byte-order mark dropped).
  std::string readText(const std::string& relPath);
  // The word games' question path goes too.
  void endGame() override;

  int baseline = 0;
};
