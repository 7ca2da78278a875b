#pragma once
// A runtime on the virtual clock with the headless sound recorder, the
// framework's and the block-grid puzzle's libraries, and a stub host that keeps
// one save slot, answers reads at once and records every request.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/display/GameMain.h"
#include "games/nubbick/GameSingleton.h"
#include "games/nubbick/SceneGame.h"
#include "kva/KvaGameEvent.h"
#include "rt/audio/HeadlessAudio.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"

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

class Host : public rt::Sprite {
 public:
  Host();
  void launch(rt::Ref<framework::display::GameMain> game);
  void end();
  rt::Ref<framework::display::GameMain> game;
  // The game's save slot: none until a save.
  std::optional<std::string> slot;
  std::vector<std::pair<std::string, rt::Value>> requests;  // type after "KVA_GAME_", data
  int count(const std::string& type) const;

 private:
  void onEvent(kva::KvaGameEvent& e);
};

class NubbickTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  rt::Stage& stage() { return runtime.stage(); }
  void frames(int n);
  void advance(int ms);
  void tap(double x, double y);
  void tapObject(rt::DisplayObject* o);
  std::vector<std::string> played() const;
  int count(const std::string& sound) const;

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

  rt::Runtime runtime;
  rt::HeadlessAudio audio;
  rt::Ref<Host> host;
};

}  // namespace nbktest
