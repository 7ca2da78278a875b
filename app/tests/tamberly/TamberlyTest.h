#pragma once
// A runtime on the virtual clock with the headless sound recorder, the
// framework's, word games' and word-card matching's libraries, the install
// root at the source tree (lib2/que is the real question library), and a stub host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/display/GameMain.h"
#include "framework/display/ui/UISceneBase.h"
#include "games/tamberly/SceneGame.h"
#include "kva/KvaGameEvent.h"
#include "rt/audio/HeadlessAudio.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"

namespace tmbtest {

// Hears the host-game events in the capture phase and ends the game on exit.
class Host : public rt::Sprite {
 public:
  Host();
  void launch(rt::Ref<framework::display::GameMain> game, const std::string& quePath = "lib2/que/");
  void end();
  rt::Ref<framework::display::GameMain> game;
  std::vector<std::pair<std::string, rt::Value>> requests;  // type after "KVA_GAME_", data
  int count(const std::string& type) const;

 private:
  void onEvent(kva::KvaGameEvent& e);
};

class TamberlyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  rt::Stage& stage() { return runtime.stage(); }
  framework::display::ui::UISceneBase* scene() const;
  games::tamberly::SceneGame* play() const;
  // Seeds the random source, launches the game, starts the cover and runs
  // the count-in until the first board takes taps.
  void toPlay(std::uint64_t seed);
  // Runs frames until the open board takes taps; false if it never does.
  bool untilOpen();
  void frames(int n);
  void tap(double x, double y);
  void tapObject(rt::DisplayObject* o);
  std::vector<std::string> played() const;
  int count(const std::string& sound) const;

  rt::Runtime runtime;
  rt::HeadlessAudio audio;
  rt::Ref<Host> host;
};

}  // namespace tmbtest
