#pragma once
// The word-card matching game in a stub host (testkit/StubHostTest.h), with
// the framework's, word games' and its own libraries.
#include <cstdint>

#include "framework/display/ui/UISceneBase.h"
#include "games/tamberly/SceneGame.h"
#include "testkit/StubHostTest.h"

namespace tmbtest {

class TamberlyTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() { loadLibraries({"framework", "wordkit", "tamberly"}); }

  framework::display::ui::UISceneBase* scene() const;
  games::tamberly::SceneGame* play() const;
  // Seeds the random source, launches the game, starts the cover and runs
  // the count-in until the first board takes taps.
  void toPlay(std::uint64_t seed);
  // Runs frames until the open board takes taps; false if it never does.
  bool untilOpen();
};

}  // namespace tmbtest
