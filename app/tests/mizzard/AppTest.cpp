// The real app on a headless host: walk to building 5, start the mosquito
// game from its cover, play to the result by reading which mosquito carries
// the asked word, find the score on the end scene and the share overlay, and
// go back to the map; a play with wrong taps first; the exit confirmation;
// the chosen mark of a tapped mosquito, also after a wrong tap and at once the
// right one; and pictures of the cover, the busiest play and the result.
#include <gtest/gtest.h>

#include <sstream>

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

// A mosquito's part of the display tree without its animation child, which
// moves on every frame by itself.
std::string stillDump(const Mosquito& m) {
  std::istringstream in(rt::host::TreeDump::text(*m.content));
  std::string out, line;
  std::size_t skipDeeper = std::string::npos;
  while (std::getline(in, line)) {
    std::size_t depth = line.find_first_not_of(' ');
    if (skipDeeper != std::string::npos && depth > skipDeeper) continue;
    skipDeeper = std::string::npos;
    if (line.find(" name=\"st_mc\"") != std::string::npos) {
      skipDeeper = depth;
      continue;
    }
    out += line + "\n";
  }
  return out;
}

std::vector<std::string> stillDumps(SceneGame* s) {
  std::vector<std::string> out;
  for (auto& m : s->mosquitoes) out.push_back(stillDump(*m));
  return out;
}

int indexOf(SceneGame* s, const Mosquito* m) {
  for (std::size_t i = 0; i < s->mosquitoes.size(); ++i)
    if (s->mosquitoes[i].get() == m) return static_cast<int>(i);
  return -1;
}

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

TEST_F(AppTest, TheCoversBackButtonReturnsToTheMapAndASecondLaunchStartsClean) {
  leaveTheCoverTwice([this] { toCover(); });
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

// The tapped mosquito shows at once that it was chosen, while its recordings
// play and nothing else has happened yet; the three others stay as they were.
TEST_F(AppTest, TheTappedMosquitoShowsItWasChosenWithinTheFrameOfTheTap) {
  toPlay();
  Player p = player();
  ASSERT_TRUE(p.waitOpen());
  SceneGame* s = playScene();
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    ASSERT_TRUE(p.waitOpen());
    Mosquito* m = pick(s, right);
    int k = indexOf(s, m);
    std::vector<std::string> before = stillDumps(s);
    int score = GameSingleton::I()->gameScore;
    p.tap(m);
    EXPECT_NE(stillDump(*m), before[static_cast<std::size_t>(k)]) << "in the frame of the tap";
    host->advance(300);
    std::vector<std::string> after = stillDumps(s);
    for (std::size_t i = 0; i < after.size(); ++i)
      if (static_cast<int>(i) == k) {
        EXPECT_NE(after[i], before[i]) << "the tapped mosquito, 300 ms on";
      } else {
        EXPECT_EQ(after[i], before[i]) << "mosquito " << i << " was not tapped";
      }
    if (!right) {
      ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/mizzard_tapped.png"));
    }
    // The answer itself still waits for the recordings.
    EXPECT_EQ(m->status(), Mosquito::WAITING);
    EXPECT_EQ(GameSingleton::I()->gameScore, score);
    EXPECT_EQ(s->insecticide, nullptr);
    for (int i = 0; i < 24 * 20 && m->status() == Mosquito::WAITING && !s->insecticide; ++i) host->stepFrame();
    if (right) {
      EXPECT_NE(s->insecticide, nullptr) << "then the spray, as before";
    } else {
      EXPECT_EQ(m->status(), Mosquito::FLYING) << "then the flight to the cow, as before";
    }
  }
}

// A wrong tap and at once the right one: the second tap is not taken while
// the first one's recording plays, and the child sees which mosquito the
// first went to: it shows that it was chosen and then flies to the cow; the
// right one stays as it was and takes the next tap once the question is open again.
TEST_F(AppTest, AWrongTapThenAtOnceTheRightOneShowsWhichMosquitoWasTaken) {
  toPlay();
  Player p = player();
  ASSERT_TRUE(p.waitOpen());
  SceneGame* s = playScene();
  Mosquito* wrong = pick(s, false);
  Mosquito* right = pick(s, true);
  std::vector<std::string> before = stillDumps(s);
  p.tap(wrong);
  frames(1);
  p.tap(right);
  host->advance(300);
  std::vector<std::string> after = stillDumps(s);
  EXPECT_NE(after[static_cast<std::size_t>(indexOf(s, wrong))], before[static_cast<std::size_t>(indexOf(s, wrong))]);
  EXPECT_EQ(after[static_cast<std::size_t>(indexOf(s, right))], before[static_cast<std::size_t>(indexOf(s, right))])
      << "the second tap was not taken";
  ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/mizzard_wrong_then_right.png"));
  for (int i = 0; i < 24 * 10 && wrong->status() == Mosquito::WAITING; ++i) host->stepFrame();
  EXPECT_EQ(wrong->status(), Mosquito::FLYING);
  EXPECT_EQ(right->status(), Mosquito::WAITING);
  EXPECT_EQ(s->wrongCount, 1);
  EXPECT_EQ(s->rightCount, 0);
  ASSERT_TRUE(p.waitOpen());
  EXPECT_EQ(stillDump(*wrong), before[static_cast<std::size_t>(indexOf(s, wrong))]) << "back at its place, as before";
  ASSERT_TRUE(p.answer(true));
  for (auto& f : p.faults) ADD_FAILURE() << f;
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
