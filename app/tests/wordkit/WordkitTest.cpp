/*
 * Starts each test from a reset framework with one frame already run, and turns the callback-based
 * file read into a plain call by stepping frames until the result arrives.
 */
#include "WordkitTest.h"

#include "framework/Framework.h"
#include "rt/io/Files.h"

void WordkitTest::SetUpTestSuite() {
  loadLibraries(
      {"framework", "wordkit", "skarnow", "vorpley", "tamberly", "mizzard", "glenquist", "plinket", "gorrimay"});
}

void WordkitTest::SetUp() {
  StubStage::SetUp();
  resetFramework();
  frames(1);
  baseline = rt::live::total();
}

void WordkitTest::endGame() {
  StubStage::endGame();
  framework::vo::AppVO::QUE_PATH = "";
}

std::string WordkitTest::readText(const std::string& relPath) {
  std::string out;
  bool done = false;
  rt::io::readText(rt::io::Root::Install, relPath, [&](const rt::io::TextResult& r) {
    EXPECT_TRUE(r.ok) << relPath << ": " << r.error;
    out = r.text;
    done = true;
  });
  // Gives up after five frames, so an unanswered read fails instead of hanging.
  for (int i = 0; i < 5 && !done; ++i) frames(1);
  EXPECT_TRUE(done);
  return out;
}
