// The real app on a headless host: walk to building 9, start the word cards
// with pictures from its cover, answer every word by reading the board, find
// the score on the end scene and the share overlay, and go back to the map; a
// play that runs out of time; the exit confirmation; and pictures for a look.
#include <gtest/gtest.h>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/glenquist/Kva_glenquist.h"
#include "games/glenquist/SceneCover.h"
#include "games/glenquist/SceneEnd.h"
#include "rt/host/TreeDump.h"
#include "testkit/AppFixture.h"

namespace glqtest {
namespace {

constexpr int GLENQUIST_ID = 9;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("glenquist",
                   {{"wk.holder", "wordkit"}, {"glq.scene_game", "glenquist"}, {"mzd.scene_end", "mizzard"}},
                   &GameSingleton::exists) {}
  SceneGame* play() const { return dynamic_cast<SceneGame*>(scene()); }
  games::glenquist::SceneEnd* end() const { return dynamic_cast<games::glenquist::SceneEnd*>(scene()); }
  bool canClick() const { return framework::manager::GameManager::I()->canClick; }
  // Map → building 9 → cover.
  void toCover() {
    ASSERT_NO_FATAL_FAILURE(enterGame<games::glenquist::Kva_glenquist>(GLENQUIST_ID));
    ASSERT_NE(dynamic_cast<games::glenquist::SceneCover*>(scene()), nullptr);
  }
  // Map → building 9 → cover → start → count-in → the rows slid in.
  void toPlay() {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  }
  // Taps a card on the screen and waits for its flight (and a flight back).
  void answer(CardCn* c) { glqtest::answer(*host, c); }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score, bool win) {
    ASSERT_NO_FATAL_FAILURE(awaitEnd<games::glenquist::SceneEnd>(score));
    EXPECT_EQ(end()->content->symbolName(), "mzd.scene_end");
    EXPECT_EQ(GameSingleton::I()->win, win);
    ASSERT_NO_FATAL_FAILURE(checkShare(score));
    leave();
  }
};

TEST_F(AppTest, FromBuilding9ToAWinTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  resultShareAndBack(score, true);
}

TEST_F(AppTest, TheCoversBackButtonReturnsToTheMapAndASecondLaunchStartsClean) {
  leaveTheCoverTwice([this] { toCover(); });
}

TEST_F(AppTest, WrongCardsThenTimeRunsOutAndThePlayIsLost) {
  toPlay();
  answer(wrongCard(play()));
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  answer(rightCard(play()));
  answer(rightCard(play()));
  answer(wrongCard(play()));
  EXPECT_EQ(GameSingleton::I()->gameScore, 150);
  for (int i = 0; i < 24 * 130 && !play()->isOver; ++i) host->stepFrame();
  ASSERT_TRUE(play()->isOver);
  EXPECT_EQ(play()->step, 3);
  resultShareAndBack(150, false);
}

TEST_F(AppTest, TheBackButtonHidesTheWordsNoResumesYesLeavesForTheMap) {
  toPlay();
  SceneGame* s = play();
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_FALSE(s->current()->show());
  for (auto& c : s->cnCards) EXPECT_FALSE(c->show());
  double t = s->timer->curTime();
  host->advance(3000);
  EXPECT_EQ(s->timer->curTime(), t);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(1500);
  EXPECT_TRUE(s->current()->show());
  EXPECT_GT(s->timer->curTime(), t);
  ASSERT_NO_FATAL_FAILURE(leave());
}

// Pictures for a look by eye: the cover, the play at its busiest (five rows,
// a card in flight, one shrinking away, a label flying up), a revealed
// picture, and the result.
TEST_F(AppTest, LooksOfTheCoverThePlayAndTheResult) {
  const std::string out = GLENQUIST_OUT;
  rt::Rectangle r = map()->building(GLENQUIST_ID)->hot->getBounds(&host->stage());
  host->tap(r.x + r.width / 2, r.y + r.height / 2);
  for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(out + "/glenquist_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  for (int i = 0; i < 24 * 10 && !(play() && play()->playing()); ++i) host->stepFrame();
  frames(13);
  for (int i = 0; i < 3; ++i) answer(rightCard(play()));
  tapAt(wrongCard(play())->content.get());
  frames(6);
  ASSERT_TRUE(host->screenshot(out + "/glenquist_play.png"));
  frames(20);
  while (play() && play()->step < play()->total) answer(rightCard(play()));
  frames(13);
  ASSERT_TRUE(host->screenshot(out + "/glenquist_last_word.png"));
  answer(rightCard(play()));
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  host->advance(600);
  ASSERT_TRUE(host->screenshot(out + "/glenquist_result.png"));
}

}  // namespace
}  // namespace glqtest
