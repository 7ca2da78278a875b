// The real app on a headless host: walk to building 8, go through the idiom
// grid's cover, difficulty and draw, fill the puzzle by reading the tiles in
// the display tree, find the score on the end scene and the share overlay,
// and go back to the map; a play that runs out of its 60 seconds; leaving
// from play through the exit confirmation; and pictures of every screen.
#include <gtest/gtest.h>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/Kva_quillop.h"
#include "games/quillop/scene/SceneEnd.h"
#include "games/quillop/scene/SceneRandWord.h"
#include "games/quillop/utils/MapUtil.h"
#include "games/quillop/vo/MapData.h"
#include "rt/host/ScriptRunner.h"
#include "testkit/AppFixture.h"

namespace qlptest {
namespace {

using games::quillop::GameSingleton;
constexpr int QUILLOP_ID = 8;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("quillop", {{"wk.holder", "wordkit"}, {"qlp.scene_game", "quillop"}}, &GameSingleton::exists) {}
  games::quillop::scene::SceneEnd* end() const { return dynamic_cast<games::quillop::scene::SceneEnd*>(scene()); }
  void shot(const std::string& name) {
    ASSERT_TRUE(host->screenshot(std::string(QUILLOP_OUT) + "/quillop_" + name + ".png"));
  }
  Player player() {
    return Player(host->stage(), [this](int n) { frames(n); });
  }
  // Map → building 8 → the cover.
  void toCover() {
    ASSERT_NO_FATAL_FAILURE(enterGame<games::quillop::Kva_quillop>(QUILLOP_ID));
    ASSERT_NE(rt::host::ScriptRunner::findVisible(host->stage(), "qlp.scene_cover"), nullptr);
  }
  // Cover → difficulty → draw → play, through the count-in.
  void toPlay(const char* level) {
    toCover();
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host, level));
  }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score) { endShareAndBack<games::quillop::scene::SceneEnd>(score, 1500); }
};

TEST_F(AppTest, FromBuilding8ToAFilledGridTheShareOverlayAndBackToTheMap) {
  toCover();
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  ASSERT_NO_FATAL_FAILURE(resultShareAndBack(score));
}

TEST_F(AppTest, APlayThatRunsOutOfItsMinuteIsLost) {
  toPlay("l1");
  Player p = player();
  ASSERT_TRUE(p.fillOne());
  ASSERT_TRUE(p.missOne());
  ASSERT_TRUE(p.missOne());
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  for (int i = 0; i < 24 * 62 && playScene() && !playScene()->isOver(); ++i) host->stepFrame();
  ASSERT_NE(playScene(), nullptr);
  EXPECT_TRUE(playScene()->isOver());
  EXPECT_FALSE(GameSingleton::I()->win);
  ASSERT_NO_FATAL_FAILURE(resultShareAndBack(0));
}

TEST_F(AppTest, TheExitConfirmationFromPlayNoResumesYesLeavesForTheMap) {
  toPlay("l3");
  SceneGame* s = playScene();
  host->advance(2000);
  double t = s->timer->curTime();
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(3000);
  EXPECT_EQ(s->timer->curTime(), t);
  ASSERT_TRUE(tapName("no_btn"));
  host->advance(2100);
  EXPECT_LT(s->timer->curTime(), t);
  ASSERT_NO_FATAL_FAILURE(leave());
  // The cover's way back leaves too.
  host->advance(1000);
  tapName("adClose");
  toCover();
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  EXPECT_NE(map(), nullptr);
}

// Pictures for a look by eye: every screen, the play at its busiest.
TEST_F(AppTest, LooksOfEveryScreen) {
  toCover();
  host->advance(500);
  shot("cover");
  ASSERT_TRUE(tapName("start_btn"));
  host->advance(200);
  shot("difficulty");
  ASSERT_TRUE(tapName("l3"));
  host->advance(200);
  shot("draw");
  // The largest grid (8 rows of 10) with the most tiles (15).
  GameSingleton::I()->mapVO = games::quillop::vo::MapData::makeMap(games::quillop::vo::builtInPuzzles().at(39));
  ASSERT_TRUE(tapName("start_btn"));
  host->advance(300);
  shot("countin");
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host->stepFrame();
  SceneGame* s = playScene();
  ASSERT_TRUE(s && s->playing());
  shot("play_start");
  // Half filled, a wrong drop flying home with its -50, a right one's +100 rising, a tile held.
  Player p = player();
  for (int i = 0; i < static_cast<int>(s->ansList.size()) / 2 - 1; ++i) ASSERT_TRUE(p.fillOne());
  ASSERT_TRUE(p.missOne());
  ASSERT_TRUE(p.fillOne());
  host->stepFrames(6);
  GripAns* held = nullptr;
  for (auto& t : s->ansList)
    if (isFree(*t)) held = t.get();
  ASSERT_NE(held, nullptr);
  rt::Point from = Player::onStage(*held);
  host->stage().pointerDown(from.x, from.y);
  host->stage().pointerMove(from.x - 260, from.y + 120);
  host->stepFrames(2);
  shot("play");
  host->stage().pointerUp(from.x - 260, from.y + 120);
  host->stepFrames(8);
  ASSERT_TRUE(tapName("help_btn"));
  host->stepFrames(2);
  shot("help");
  ASSERT_TRUE(tapName("close_btn"));
  while (p.fillOne()) {
  }
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  ASSERT_NE(end(), nullptr);
  host->stepFrames(10);
  shot("win");
  host->advance(1500);
  tapName("adClose");  // the finished game's advertisement, when one shows
  host->advance(200);
  shot("result");
}

}  // namespace
}  // namespace qlptest
