#pragma once
// The mosquito game in a stub host (testkit/StubHostTest.h), with the
// framework's, word games' and its own libraries.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/display/ui/UISceneBase.h"
#include "games/mizzard/SceneEnd.h"
#include "games/mizzard/SceneGame.h"
#include "testkit/StubHostTest.h"

namespace mzdtest {

class MizzardTest : public testkit::StubHostTest {
 public:
  static void SetUpTestSuite() { loadLibraries({"framework", "wordkit", "mizzard"}); }
};

// The game launched in the stub host, started from its cover.
class PlayFixture : public MizzardTest {
 public:
  framework::display::ui::UISceneBase* scene();
  games::mizzard::SceneGame* play();
  games::mizzard::SceneEnd* end();
  // Launches with the seed, presses start, and runs the count-in when asked.
  void toPlay(std::uint64_t seed, bool countIn = true, const std::string& que = "lib2/que/");
  // Frames until the end scene stands.
  void toEnd();
  // Frames until the question takes an answer again.
  void toOpen();
  // The fly-up score labels standing in the play scene, by their change.
  std::vector<int> flyLabels();
};

}  // namespace mzdtest
