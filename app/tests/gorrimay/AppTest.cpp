// The real app on a headless host: walk to building 10, start the flying pigs
// from its cover, drag every wing onto its pig to the end scene, find the
// score there and on the share overlay, and go back to the map; a play with a
// wrong wing first on every level; the back buttons of the cover and of the
// play; and pictures of the cover, the play at its busiest and the result.
#include <gtest/gtest.h>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/gorrimay/Kva_gorrimay.h"
#include "games/gorrimay/SceneCover.h"
#include "games/gorrimay/SceneEnd.h"
#include "rt/host/TreeDump.h"
#include "testkit/AppFixture.h"

namespace grmtest {
namespace {

constexpr int GORRIMAY_ID = 10;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("gorrimay", {{"wk.holder", "wordkit"}, {"grm.scene_game", "gorrimay"}}, &GameSingleton::exists, 29) {
  }
  games::gorrimay::SceneEnd* end() const { return dynamic_cast<games::gorrimay::SceneEnd*>(scene()); }
  games::gorrimay::SceneCover* cover() const { return dynamic_cast<games::gorrimay::SceneCover*>(scene()); }
  Player player() {
    return Player(host->stage(), [this](int n) { frames(n); });
  }
  // Map → building 10 → its cover.
  void toCover() {
    ASSERT_NO_FATAL_FAILURE(enterGame<games::gorrimay::Kva_gorrimay>(GORRIMAY_ID));
    ASSERT_NE(cover(), nullptr);
  }
  // Cover → start → count-in.
  void toPlay() {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score) { endShareAndBack<games::gorrimay::SceneEnd>(score); }
};

TEST_F(AppTest, FromBuilding10ToTheBestScoreTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  resultShareAndBack(4000);
}

TEST_F(AppTest, AWrongWingFirstOnEveryLevelEndsWithTheLowerScore) {
  toPlay();
  Player p = player();
  p.playToEnd(true);
  ASSERT_NE(playScene(), nullptr);
  EXPECT_TRUE(GameSingleton::I()->win);
  EXPECT_EQ(p.wrongs, 5);
  EXPECT_EQ(GameSingleton::I()->gameScore, 3800);
  resultShareAndBack(3800);
}

TEST_F(AppTest, TheCoversBackButtonReturnsToTheMap) {
  toCover();
  leave();
  // A second launch starts clean from its cover.
  host->advance(1000);
  tapName("adClose");  // the advertisement after leaving, when one shows
  host->advance(200);
  toCover();
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  leave();
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay();
  Player p = player();
  // A pig climbing off when the child presses the back button.
  Pig* pig = playScene()->pigList[0].get();
  for (int kind : {1, 2})
    for (auto& w : playScene()->wingList)
      if (w->id == kind && Player::free(*w) && w->word == wants(*pig, kind)) {
        p.drag(*w, pig->position());
        break;
      }
  for (int i = 0; i < 24 && pig->status() != 3; ++i) host->stepFrame();
  ASSERT_EQ(pig->status(), 3);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(GameSingleton::I()->pause);
  double y = pig->y();
  host->advance(3000);
  EXPECT_EQ(pig->y(), y);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(200);
  EXPECT_FALSE(GameSingleton::I()->pause);
  EXPECT_LT(pig->y(), y);
  leave();
}

// Pictures for a look by eye: the cover, the play at its busiest, the result.
TEST_F(AppTest, LooksOfTheCoverThePlayAndTheResult) {
  toCover();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(std::string(GORRIMAY_OUT) + "/gorrimay_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host->stepFrame();
  SceneGame* s = playScene();
  ASSERT_TRUE(s && s->playing());
  Player p = player();
  // One pig with both wings about to fly, one with its initial, one shaking
  // after a wrong wing, and a wing held over the last pig.
  auto give = [&](Pig& pig, int kind, bool right) {
    for (auto& w : s->wingList)
      if (w->id == kind && Player::free(*w) && (w->word == wants(pig, kind)) == right && !pig.hasWing(kind))
        return p.drag(*w, pig.position());
  };
  give(*s->pigList[0], 1, true);
  give(*s->pigList[0], 2, true);
  give(*s->pigList[1], 1, true);
  for (int i = 0; i < 8; ++i) host->stepFrame();
  give(*s->pigList[2], 2, false);
  host->stepFrame();
  Pig& last = *s->pigList[3];
  for (auto& w : s->wingList)
    if (w->id == 1 && Player::free(*w) && w->word == wants(last, 1)) {
      rt::Point a = Player::onStage(w->position());
      rt::Point b = Player::onStage({last.x() - 30, last.y() + 150});
      host->stage().pointerDown(a.x, a.y);
      host->stepFrame();
      host->stage().pointerMove(b.x, b.y);
      host->stepFrame();
      break;
    }
  ASSERT_TRUE(host->screenshot(std::string(GORRIMAY_OUT) + "/gorrimay_play.png"));
  for (int i = 0; i < 12; ++i) host->stepFrame();
  ASSERT_TRUE(host->screenshot(std::string(GORRIMAY_OUT) + "/gorrimay_fly.png"));
  rt::Point b = Player::onStage({last.x(), last.y()});
  host->stage().pointerMove(b.x, b.y);
  host->stage().pointerUp(b.x, b.y);
  p.playToEnd(false);
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(std::string(GORRIMAY_OUT) + "/gorrimay_result.png"));
}

}  // namespace
}  // namespace grmtest
