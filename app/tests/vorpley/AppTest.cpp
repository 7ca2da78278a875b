// The real app on a headless host: walk to building 2, choose a difficulty
// on the spelling machine's cover, play every word to the result by reading
// the next blank's letter, find the score on the end scene and the share
// overlay, and go back to the map, also on the 3:2 and wide screens; a play
// with wrong letters first; the back button during play; and pictures of the
// game for a look.
#include <gtest/gtest.h>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/vorpley/Kva_vorpley.h"
#include "games/vorpley/SceneCover.h"
#include "games/vorpley/SceneEnd.h"
#include "rt/host/TreeDump.h"
#include "testkit/AppFixture.h"

namespace vrptest {
namespace {

constexpr int VORPLEY_ID = 2;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("vorpley", {{"wk.holder", "wordkit"}, {"vrp.scene_game", "vorpley"}}, &GameSingleton::exists, 11) {}
  SceneGame* play() const { return playScene(); }
  games::vorpley::SceneEnd* end() const { return dynamic_cast<games::vorpley::SceneEnd*>(scene()); }
  games::vorpley::SceneCover* cover() const { return dynamic_cast<games::vorpley::SceneCover*>(scene()); }
  // Map → building 2 → its cover.
  void toCover() {
    ASSERT_NO_FATAL_FAILURE(enterGame<games::vorpley::Kva_vorpley>(VORPLEY_ID));
    ASSERT_NE(cover(), nullptr);
  }
  // The cover's difficulty, start, the count-in.
  void toPlay(int difficult) {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host, difficult));
  }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score) { endShareAndBack<games::vorpley::SceneEnd>(score); }
  Player player() {
    return Player(host->stage(), [this](int n) { frames(n); });
  }
};

TEST_F(AppTest, FromBuilding2ThroughEveryWordToTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  RecordProperty("score", score);
  resultShareAndBack(score);
}

struct Screen {
  int width, height;
};

std::string nameOf(const Screen& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }
std::string screenName(const ::testing::TestParamInfo<Screen>& info) { return nameOf(info.param); }
void PrintTo(const Screen& s, std::ostream* os) { *os << nameOf(s); }

class OnEveryScreen : public AppTest, public ::testing::WithParamInterface<Screen> {
 protected:
  OnEveryScreen() {
    width = GetParam().width;
    height = GetParam().height;
  }
};

// The columns' windows and buttons, and so the taps, sit where the host's fit
// puts the game: every word is spelt there, from the cover to the result.
TEST_P(OnEveryScreen, EveryWordIsSpeltToTheShareOverlay) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  ASSERT_TRUE(host->screenshot(std::string(VORPLEY_OUT) + "/vorpley_won_" + nameOf(GetParam()) + ".png"));
  resultShareAndBack(score);
}

INSTANTIATE_TEST_SUITE_P(Screens, OnEveryScreen, ::testing::Values(Screen{960, 640}, Screen{1136, 640}), screenName);

TEST_F(AppTest, WrongLettersFirstEndWithTheLowerScore) {
  toPlay(1);
  Referee referee;
  Player p = player();
  int total = play()->totalStep;
  p.playToEnd(1);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_EQ(referee.words, total);
  EXPECT_EQ(referee.wrongs, total);
  EXPECT_TRUE(GameSingleton::I()->win);
  int score = GameSingleton::I()->gameScore;
  // The first word's wrong letter finds the score at 0; each later one costs 5.
  EXPECT_EQ(score, 10 * referee.blanks - 5 * (total - 1));
  EXPECT_LT(score, 10 * referee.blanks);
  resultShareAndBack(score);
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay(3);
  Player p = player();
  while (play()->machine->icons.empty()) p.pressRight();
  frames(2);  // the icon is in the air
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(GameSingleton::I()->pause);
  std::vector<double> ys;
  for (auto& c : play()->groupList) ys.push_back(c->y());
  double iconY = play()->machine->icons[0]->y();
  host->advance(3000);
  for (std::size_t k = 0; k < ys.size(); ++k) EXPECT_EQ(play()->groupList[k]->y(), ys[k]);
  EXPECT_EQ(play()->machine->icons[0]->y(), iconY);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(2000);
  EXPECT_FALSE(GameSingleton::I()->pause);
  EXPECT_EQ(play()->machine->icons[0]->y(), 0);
  ASSERT_NO_FATAL_FAILURE(leave());
  // The cover's back button leads to the map as well, and a second launch starts clean.
  toCover();
  EXPECT_EQ(cover()->levels[0]->currentFrame(), 2) << "difficulty 1 again";
  ASSERT_NO_FATAL_FAILURE(leave());
}

// Pictures for a look by eye: the cover, the play with letters filled and an
// icon falling, the machine at work, and the result with the share overlay.
TEST_F(AppTest, LooksOfTheCoverThePlayAndTheResult) {
  toCover();
  ASSERT_TRUE(tapName("level3"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(std::string(VORPLEY_OUT) + "/vorpley_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  for (int i = 0; i < 24 * 10 && !(play() && play()->started()); ++i) host->stepFrame();
  ASSERT_TRUE(play() && play()->started());
  Player p = player();
  // Into a word of six letters or more, then all but its last two blanks.
  while (play() && (play()->wordBox->queVO->characters().size() < 6 || !framework::manager::GameManager::I()->canClick))
    p.pressRight();
  ASSERT_NE(play(), nullptr);
  std::size_t q = play()->wordBox->queVO->queCount();
  while (play()->wordBox->step + 2 < q) p.pressRight();
  p.pressWrong();
  frames(4);
  ASSERT_TRUE(host->screenshot(std::string(VORPLEY_OUT) + "/vorpley_play.png"));
  // The word complete, the machine at work.
  while (!play()->wordBox->finished()) p.pressRight();
  for (int i = 0; i < 24 * 6 && play()->machine->status() != 3; ++i) host->stepFrame();
  frames(14);
  ASSERT_TRUE(host->screenshot(std::string(VORPLEY_OUT) + "/vorpley_machine.png"));
  while (play() && !GameSingleton::I()->win) p.pressRight();
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(std::string(VORPLEY_OUT) + "/vorpley_result.png"));
}

}  // namespace
}  // namespace vrptest
