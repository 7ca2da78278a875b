#pragma once
// A runtime on the virtual clock with the headless sound recorder, the
// framework's, word games' and flying pigs's libraries, the install root at
// the source tree (lib2/que is the real question library), and a stub host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/display/GameMain.h"
#include "kva/KvaGameEvent.h"
#include "rt/audio/HeadlessAudio.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"

namespace grmtest {

// Hears the host-game events in the capture phase and ends the game on exit.
class Host : public rt::Sprite {
 public:
  Host();
  void launch(rt::Ref<framework::display::GameMain> game, const std::string& que = "lib2/que/");
  void end();
  rt::Ref<framework::display::GameMain> game;
  std::vector<std::pair<std::string, rt::Value>> requests;  // type after "KVA_GAME_", data
  int count(const std::string& type) const;

 private:
  void onEvent(kva::KvaGameEvent& e);
};

class GorrimayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  rt::Stage& stage() { return runtime.stage(); }
  void frames(int n);
  void tap(double x, double y);
  void tapObject(rt::DisplayObject* o);
  // Sound names started since the log was last cleared, in order.
  std::vector<std::string> played() const;
  int count(const std::string& sound) const;

  rt::Runtime runtime;
  rt::HeadlessAudio audio;
  rt::Ref<Host> host;
};

}  // namespace grmtest
