// The real app on a headless host: walk to building 5, start the mosquito
// game from its cover, play to the result by reading which mosquito carries
// the asked word, find the score on the end scene and the share overlay, and
// go back to the map; a play with wrong taps first; the exit confirmation;
// and pictures of the cover, the busiest play and the result.
#include <gtest/gtest.h>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/mizzard/Kva_mizzard.h"
#include "games/mizzard/SceneEnd.h"
#include "rt/host/TreeDump.h"
#include "testkit/AppFixture.h"

namespace mzdtest {
namespace {

constexpr int MIZZARD_ID = 5;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("mizzard", {{"wk.holder", "wordkit"}, {"mzd.scene_game", "mizzard"}}, &GameSingleton::exists) {}
  games::mizzard::SceneEnd* end() const { return dynamic_cast<games::mizzard::SceneEnd*>(scene()); }
  Player player() {
    return Player(host->stage(), [this](int n) { frames(n); });
  }
  // Map → building 5 → cover.
  void toCover() { enterGame<games::mizzard::Kva_mizzard>(MIZZARD_ID); }
  // Map → building 5 → cover (with a look at it) → start → count-in.
  void toPlay(const std::string& coverShot = "") {
    ASSERT_NO_FATAL_FAILURE(toCover());
    host->advance(1000);
    if (!coverShot.empty()) {
      ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/" + coverShot));
    }
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score, const std::string& shot = "") {
    ASSERT_NO_FATAL_FAILURE(awaitEnd<games::mizzard::SceneEnd>(score));
    ASSERT_NO_FATAL_FAILURE(checkShare(score));
    if (!shot.empty()) {
      ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/" + shot));
    }
    leave();
  }
};

TEST_F(AppTest, FromBuilding5ToAllRightTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  RecordProperty("score", score);
  resultShareAndBack(score);
}

TEST_F(AppTest, WrongTapsFirstEndWithTheLowerScoreAndItsCounters) {
  toPlay();
  Player p = player();
  SceneGame* s = playScene();
  int wrongs = 0;
  for (int q = 0; q < s->total; ++q) {
    for (int k = 0; k < 2; ++k, ++wrongs) ASSERT_TRUE(p.answer(false, k));
    ASSERT_TRUE(p.answer(true));
  }
  for (auto& f : p.faults) ADD_FAILURE() << f;
  ASSERT_EQ(playScene(), s);
  EXPECT_EQ(s->wrongScore->score, wrongs);
  EXPECT_EQ(s->rightScore->score, s->total);
  int score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, 100) << "two wrong taps take the 100 of the question before";
  EXPECT_LT(score, 100 * s->total);
  resultShareAndBack(score);
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay();
  Player p = player();
  Mosquito* m = pick(playScene(), false);
  p.tap(m);
  for (int i = 0; i < 24 * 5 && m->status() != Mosquito::FLYING; ++i) host->stepFrame();
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(playScene()->paused());
  rt::Point at = m->position();
  host->advance(3000);
  EXPECT_EQ(m->position(), at);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(500);
  EXPECT_FALSE(playScene()->paused());
  EXPECT_NE(m->position(), at);
  ASSERT_NO_FATAL_FAILURE(leave());
}

// Pictures for a look by eye: the cover, the play at its busiest (a mosquito
// biting the crying cow, the spray on the right one, the score flying up) and
// the result with the share overlay.
TEST_F(AppTest, LooksOfTheCoverThePlayAndTheResult) {
  toPlay("mizzard_cover.png");
  Player p = player();
  ASSERT_TRUE(p.answer(true));
  ASSERT_TRUE(p.answer(true));
  ASSERT_TRUE(p.waitOpen());
  SceneGame* s = playScene();
  ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/mizzard_question.png"));
  Mosquito* wrong = pick(s, false);
  p.tap(wrong);
  for (int i = 0; i < 24 * 5 && wrong->status() != Mosquito::BITING; ++i) host->stepFrame();
  frames(6);
  ASSERT_EQ(s->cow->status(), games::mizzard::Cow::CRYING);
  ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/mizzard_bite.png"));
  Mosquito* right = pick(s, true);
  ASSERT_TRUE(p.waitOpen());
  p.tap(right);
  for (int i = 0; i < 24 * 5 && !s->insecticide; ++i) host->stepFrame();
  frames(12);
  ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/mizzard_spray.png"));
  for (int i = 0; i < 24 * 5 && s->insecticide; ++i) host->stepFrame();
  frames(20);
  ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/mizzard_dead.png"));
  while (playScene() && p.answer(true)) {
  }
  resultShareAndBack(GameSingleton::I()->gameScore, "mizzard_result.png");
}

}  // namespace
}  // namespace mzdtest
