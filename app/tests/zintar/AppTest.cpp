// The real app on a headless host: walk to building 4, pass the cover and
// the difficulty scene, play to time-up answering right by reading the
// question box, find the result box and the share overlay with the score, and
// go back to the map; a play with wrong answers first; the exit confirmation;
// leaving from the cover and a second launch; and pictures for a look.
#include <gtest/gtest.h>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "framework/display/effect/FlyScore.h"
#include "games/zintar/BoxEnd.h"
#include "games/zintar/Kva_zintar.h"
#include "games/zintar/SceneCover.h"
#include "games/zintar/SceneDifficult.h"
#include "rt/host/TreeDump.h"
#include "testkit/AppFixture.h"
#include "testkit/Overlap.h"

namespace znttest {
namespace {

using shell::com::display::ui::game::UIGame;
constexpr int ZINTAR_ID = 4;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("zintar", {{"znt.scene_cover", "arithcover"}, {"znt.scene_game", "zintar"}},
                   &GameSingleton::exists) {}
  SceneGame* play() const { return playScene(); }
  games::zintar::BoxEnd* end() const { return dynamic_cast<games::zintar::BoxEnd*>(box()); }
  Player player() {
    return Player(host->stage(), [this](int n) { frames(n); });
  }
  // Map → building 4 → the cover.
  void toCover() {
    ASSERT_NO_FATAL_FAILURE(enterGame<games::zintar::Kva_zintar>(ZINTAR_ID));
    ASSERT_NE(dynamic_cast<games::zintar::SceneCover*>(scene()), nullptr);
  }
  // The cover → the difficulty scene → its button b<difficulty> → the count-in.
  void toPlay(int difficulty) {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host, difficulty));
  }
  // The result box → the share overlay with the score → the cover → back to the map.
  void resultShareAndBack(int score) {
    framesUntil([this] { return end(); }, 24 * 5);
    ASSERT_NE(end(), nullptr);
    ASSERT_NE(play(), nullptr) << "the box stands over the play";
    EXPECT_EQ(play()->uiScore->score, score) << "the score shown";
    ASSERT_NO_FATAL_FAILURE(checkShare(score));
    UIGame* g = game();
    ASSERT_TRUE(tapName("cover_btn")) << rt::host::TreeDump::text(host->stage());
    host->stepFrame();
    ASSERT_NE(dynamic_cast<games::zintar::SceneCover*>(scene()), nullptr);
    EXPECT_EQ(g->share(), nullptr) << "the overlay went with the box";
    leave();
  }
};

TEST_F(AppTest, FromBuilding4ToTimeUpTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  RecordProperty("score", score);
  resultShareAndBack(score);
}

TEST_F(AppTest, WrongAnswersFirstEndWithTheLowerScore) {
  toPlay(1);
  Referee referee;
  Player p = player();
  // Every question: two wrong tries, then the right one.
  while (play() && !play()->isOver) {
    p.answer(false);
    p.answer(false);
    p.answer(true);
  }
  ASSERT_NE(play(), nullptr);
  // The input gate stays closed after time-up: the back button opens nothing.
  ASSERT_TRUE(tapName("back_btn"));
  EXPECT_EQ(framework::manager::BoxManager::I()->box(), nullptr);
  EXPECT_FALSE(GameSingleton::I()->pause);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GT(referee.wrongs, referee.rights);
  int score = GameSingleton::I()->gameScore;
  EXPECT_LT(score, 10 * referee.rights);
  resultShareAndBack(score);
}

// Right answers, some after a wrong one: at the first picture of each next
// question no score label shows over any of its bubbles.
TEST_F(AppTest, NoScoreLabelOverTheBubblesOfTheNextQuestion) {
  toPlay(3);
  Player p = player();
  int questions = 0;
  for (int q = 0; q < 8 && play() && !play()->isOver; ++q) {
    if (q % 2) p.answer(false);
    Bubble* right = findBubble(play(), true);
    ASSERT_NE(right, nullptr);
    p.tap(right);
    // The shot, the 1 s wait, and the next question's first frame.
    host->stepFrame();
    for (int i = 0; i < 24 * 5 && !play()->canShoot; ++i) host->stepFrame();
    ASSERT_TRUE(play()->canShoot) << rt::host::TreeDump::text(host->stage());
    if (++questions == 2) {
      ASSERT_TRUE(host->screenshot(std::string(ZINTAR_OUT) + "/zintar_next_question.png"));
    }
    for (auto& b : play()->bubbleList) {
      rt::Rectangle bubble = testkit::shownBox(host->stage(), *b->content);
      for (const testkit::Drawn& d : testkit::paintOrder(*play()->content)) {
        auto* o = d.object;
        while (o && !dynamic_cast<framework::display::effect::FlyScore*>(framework::display::ui::UIGameBase::selfOf(o)))
          o = o->parent();
        EXPECT_FALSE(o && d.box.intersects(bubble))
            << "question " << q + 2 << ": a label over bubble " << b->id << ":\n"
            << testkit::describe({d});
      }
    }
  }
  EXPECT_EQ(questions, 8);
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay(2);
  player().tap(findBubble(play(), true));
  frames(3);
  ASSERT_EQ(play()->cannon->status(), 2);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(GameSingleton::I()->pause);
  double r = play()->cannon->rotation();
  double t = play()->timer->curTime();
  host->advance(3000);
  EXPECT_EQ(play()->cannon->rotation(), r);
  EXPECT_EQ(play()->timer->curTime(), t);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(1500);
  EXPECT_FALSE(GameSingleton::I()->pause);
  EXPECT_LT(play()->timer->curTime(), t);
  EXPECT_GT(GameSingleton::I()->gameScore, 0) << "the shot went on and arrived";
  ASSERT_NO_FATAL_FAILURE(leave());
}

TEST_F(AppTest, LeavingFromTheCoverAndFromTheDifficultySceneThenASecondLaunchStartsClean) {
  toCover();
  ASSERT_NO_FATAL_FAILURE(leave());
  toCover();
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_NE(dynamic_cast<games::zintar::SceneDifficult*>(scene()), nullptr);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  toPlay(2);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->timer->curTime(), 120);
}

// Pictures for a look by eye: the cover, the difficulty scene, the play at its
// busiest (a burst bubble, the cannon firing, a shell in flight, the figure
// reacting, a score label rising), and the result box with the share overlay.
TEST_F(AppTest, LooksOfTheCoverTheDifficultyThePlayAndTheResult) {
  const std::string out = ZINTAR_OUT;
  toCover();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(out + "/zintar_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/zintar_difficulty.png"));
  ASSERT_TRUE(tapName("b3"));
  for (int i = 0; i < 24 * 10 && !(play() && play()->playing()); ++i) host->stepFrame();
  Player p = player();
  for (int i = 0; i < 3; ++i) p.answer(true);
  p.answer(false);
  // The next wrong shot, caught with the shell in the air.
  p.tap(findBubble(play(), false));
  for (int i = 0; i < 40 && !play()->bullet; ++i) host->stepFrame();
  frames(2);
  ASSERT_TRUE(host->screenshot(out + "/zintar_play.png"));
  play()->timer->setCurTime(1);
  for (int i = 0; i < 24 * 6 && !end(); ++i) host->stepFrame();
  host->advance(700);
  ASSERT_TRUE(host->screenshot(out + "/zintar_result.png"));
}

}  // namespace
}  // namespace znttest
