#pragma once
// The block-grid puzzle in a stub host (testkit/StubHostTest.h), whose save
// slot it reads and writes, with the framework's and its own libraries.
#include <cstdint>
#include <optional>
#include <string>

#include "games/nubbick/GameSingleton.h"
#include "games/nubbick/SceneGame.h"
#include "testkit/StubHostTest.h"

namespace nbktest {

using games::nubbick::GameSingleton;
using games::nubbick::SceneGame;

// No block of the board is still on its way (a tap finds a block only where it stands).
inline bool blocksStill(const games::nubbick::Map& m) {
  for (int r = 0; r < games::nubbick::BoardModel::ROWS; ++r)
    for (int c = 0; c < games::nubbick::BoardModel::COLS; ++c)
      if (auto* g = m.grid(r, c); g && g->moveTween() && g->moveTween()->active()) return false;
  return true;
}

class NubbickTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() { loadLibraries({"framework", "nubbick"}); }
  void SetUp() override {
    StubHostTest::SetUp();
    host->gameId = "games/nubbick/";
  }
  void endGame() override {
    StubHostTest::endGame();
    GameSingleton::destory();
  }

  framework::display::ui::UISceneBase* scene() const;
  SceneGame* play() const { return dynamic_cast<SceneGame*>(scene()); }
  // Launches the game in the host, with the slot given (none: nothing stored).
  void launch(std::optional<std::string> slot = std::nullopt, std::uint64_t seed = 1);
  // From the cover or any menu: the play scene at that level, after its count-in.
  void playLevel(int level);
  // A tap on the centre of a board cell; then one frame.
  void tapCell(int row, int col);
  // Taps the choice that is (or is not) the answer of the open question.
  void answer(bool right);
  // Frames until the move in play has ended and the board takes taps or the level ended.
  void settle();
};

}  // namespace nbktest
