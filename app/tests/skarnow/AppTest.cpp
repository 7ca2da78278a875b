// The real app on a headless host: walk to building 12, start the fish
// shooting from its cover, play to the result by aiming at the asked fish,
// find the score on the end scene and the share overlay, and go back to the
// map; and a play in which every shot misses.
#include <gtest/gtest.h>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/skarnow/GameSingleton.h"
#include "games/skarnow/Kva_skarnow.h"
#include "games/skarnow/SceneEnd.h"
#include "rt/host/TreeDump.h"
#include "testkit/AppFixture.h"

namespace skntest {
namespace {

constexpr int SKARNOW_ID = 12;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("skarnow", {{"wk.holder", "wordkit"}, {"skn.scene_game", "skarnow"}}, &GameSingleton::exists) {}
  SceneGame* play() const { return dynamic_cast<SceneGame*>(scene()); }
  games::skarnow::SceneEnd* end() const { return dynamic_cast<games::skarnow::SceneEnd*>(scene()); }
  // Map → building 12 → cover.
  void toCover() { enterGame<games::skarnow::Kva_skarnow>(SKARNOW_ID); }
  // Map → building 12 → cover → start → count-in.
  void toPlay() {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score) { endShareAndBack<games::skarnow::SceneEnd>(score); }
};

TEST_F(AppTest, FromBuilding12ToAWinTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  RecordProperty("score", score);
  resultShareAndBack(score);
}

TEST_F(AppTest, TheCoversBackButtonReturnsToTheMapAndASecondLaunchStartsClean) {
  leaveTheCoverTwice([this] { toCover(); });
}

TEST_F(AppTest, EveryShotMissesAndThePlayIsLost) {
  toPlay();
  Referee referee;
  Player player(host->stage(), [this](int n) {
    for (int i = 0; i < n; ++i) host->stepFrame();
  });
  while (play() && !play()->isOver) {
    player.miss();
    for (int i = 0; i < 20; ++i) host->stepFrame();
  }
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(referee.hurts + referee.kills + referee.asked, 0);
  EXPECT_FALSE(GameSingleton::I()->win);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->hp->curTime(), 100);
  resultShareAndBack(0);
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay();
  for (int i = 0; i < 24 * 10 && Fish::list.empty(); ++i) host->stepFrame();
  ASSERT_FALSE(Fish::list.empty());
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(GameSingleton::I()->pause);
  rt::Ref<Fish> f = Fish::list.front();
  double x = f->x();
  double t = play()->timer->curTime();
  host->advance(3000);
  EXPECT_EQ(f->x(), x);
  EXPECT_EQ(play()->timer->curTime(), t);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(500);
  EXPECT_FALSE(GameSingleton::I()->pause);
  EXPECT_LT(f->x(), x);
  ASSERT_NO_FATAL_FAILURE(leave());
  EXPECT_TRUE(Fish::list.empty());
  EXPECT_TRUE(games::skarnow::Bullet::list.empty());
}

// Pictures for a look by eye: play with fish, words and a shell in flight, and the result.
TEST_F(AppTest, LooksOfThePlayAndTheResult) {
  toPlay();
  Player player(host->stage(), [this](int n) {
    for (int i = 0; i < n; ++i) host->stepFrame();
  });
  while (play() && !play()->isOver && play()->timer->curTime() < 40)
    if (!player.shoot()) host->stepFrame();
  // Hold fire until several fish with their words are in view.
  auto inView = [] {
    int n = 0;
    for (auto& f : Fish::list) n += f->x() < 960;
    return n;
  };
  for (int i = 0; i < 24 * 10 && play() && !play()->isOver && inView() < 4; ++i) host->stepFrame();
  ASSERT_TRUE(play() && !play()->isOver);
  rt::Point w = play()->dudu->position();
  rt::Point p = Player::at(play(), w, -80);
  host->stage().pointerDown(p.x, p.y);
  for (int i = 0; i < 6; ++i) host->stepFrame();
  host->stage().pointerUp(p.x, p.y);
  for (int i = 0; i < 3; ++i) host->stepFrame();
  p = Player::at(play(), w, -25);
  host->stage().pointerDown(p.x, p.y);
  for (int i = 0; i < 12; ++i) host->stepFrame();
  ASSERT_TRUE(host->screenshot(std::string(SKARNOW_OUT) + "/skarnow_play.png"));
  host->stage().pointerUp(p.x, p.y);
  while (play() && !play()->isOver)
    if (!player.shoot()) host->stepFrame();
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(std::string(SKARNOW_OUT) + "/skarnow_result.png"));
}

}  // namespace
}  // namespace skntest
