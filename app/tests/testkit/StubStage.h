#pragma once
// A runtime on the virtual clock with the headless sound recorder and the
// install root at the source tree (lib2/que is the real question library);
// after each test nothing of a game is left and the stage is empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "rt/audio/HeadlessAudio.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"

namespace testkit {

// Its helpers are public, for the tables of cases that take the fixture.
class StubStage : public ::testing::Test {
 public:
  static std::string sourceRoot() { return KELVARA_SOURCE_ROOT; }
  // Ends whatever a test left of a game, then forgets the app's root and stage.
  void resetFramework();
  rt::Stage& stage() { return runtime.stage(); }
  void frames(int n);
  void advance(std::int64_t ms) { runtime.advance(ms); }
  void tap(double x, double y);
  // Taps the centre of a display object in stage coordinates.
  void tapObject(rt::DisplayObject* o);
  // Sound names started since the log was last cleared, in order.
  std::vector<std::string> played() const;
  int count(const std::string& sound) const;
  // The pieces' frame ticker started, as a running game has it, and an empty
  // layer on the stage for the pieces a test makes.
  void startPieces();

  rt::Runtime runtime;
  rt::HeadlessAudio audio;
  rt::Ref<rt::Sprite> layer;  // after startPieces()

 protected:
  // A fresh asset library of these folders under assets/ ("framework", …).
  static void loadLibraries(std::initializer_list<std::string> folders);
  void SetUp() override;
  void TearDown() override;
  // The game manager's game and the word games' recording player; a fixture
  // adds what else of its game outlives the game's root.
  virtual void endGame();
};

}  // namespace testkit
