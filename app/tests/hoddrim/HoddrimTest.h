#pragma once
// The dice board race in a stub host (testkit/StubHostTest.h), with the
// framework's, word kit's and its own libraries.
#include <cstdint>
#include <utility>
#include <vector>

#include "games/hoddrim/display/Player.h"
#include "games/hoddrim/scene/SceneGame.h"
#include "games/hoddrim/vo/GameVO.h"
#include "rt/assets/Library.h"
#include "testkit/StubHostTest.h"

namespace hdmtest {

using games::hoddrim::vo::GameVO;
using games::hoddrim::vo::PlayerVO;

class HoddrimTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() {
    if (rt::assets::Library::hasClass("hdm.scene_game") && rt::assets::Library::hasClass("b_box")) return;
    loadLibraries({"framework", "wordkit", "hoddrim"});
  }
  void SetUp() override {
    StubHostTest::SetUp();
    host->gameId = "games/hoddrim/";
  }

  // Runs frames until done() or the limit; true when done.
  template <class F>
  bool until(F done, int limit = 24 * 60) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      runtime.stepFrame();
    }
    return done();
  }

  // The game launched, with a race of these participants ({figure, type}) on
  // board id already chosen, its play scene shown.
  void startRace(int board, std::vector<std::pair<int, int>> who, std::uint64_t seed = 1);
  games::hoddrim::scene::SceneGame* play() const;
  rt::Ref<PlayerVO> participant(int index) const { return GameVO::I()->playerList[static_cast<std::size_t>(index)]; }
};

}  // namespace hdmtest
