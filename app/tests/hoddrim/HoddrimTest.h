#pragma once
// A runtime on the virtual clock with the headless sound recorder, the
// framework's, word kit's and the race's libraries, the install root at the
// source tree, and a stub host that hears the game's requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/display/GameMain.h"
#include "games/hoddrim/display/Player.h"
#include "games/hoddrim/scene/SceneGame.h"
#include "games/hoddrim/vo/GameVO.h"
#include "kva/KvaGameEvent.h"
#include "rt/audio/HeadlessAudio.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"

namespace hdmtest {

using games::hoddrim::vo::GameVO;
using games::hoddrim::vo::PlayerVO;

// Hears the host-game events in the capture phase and ends the game on exit.
class Host : public rt::Sprite {
 public:
  Host();
  void launch(rt::Ref<framework::display::GameMain> game, const std::string& quePath = "lib2/que/",
              const rt::Value& data = rt::Value::map());
  void end();
  rt::Ref<framework::display::GameMain> game;
  std::vector<std::pair<std::string, rt::Value>> requests;  // type after "KVA_GAME_", data
  int count(const std::string& type) const;

 private:
  void onEvent(kva::KvaGameEvent& e);
};

class HoddrimTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  rt::Stage& stage() { return runtime.stage(); }
  void frames(int n);
  // Runs frames until done() or the limit; true when done.
  template <class F>
  bool until(F done, int limit = 24 * 60) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      runtime.stepFrame();
    }
    return done();
  }
  void tap(double x, double y);
  void tapObject(rt::DisplayObject* o);
  std::vector<std::string> played() const;
  int count(const std::string& sound) const;

  // The game launched, with a race of these participants ({figure, type}) on
  // board id already chosen, its play scene shown.
  void startRace(int board, std::vector<std::pair<int, int>> who, std::uint64_t seed = 1);
  games::hoddrim::scene::SceneGame* play() const;
  rt::Ref<PlayerVO> participant(int index) const { return GameVO::I()->playerList[static_cast<std::size_t>(index)]; }

  rt::Runtime runtime;
  rt::HeadlessAudio audio;
  rt::Ref<Host> host;
};

}  // namespace hdmtest
