// The real app on a headless host: walk to building 3, pass the cover and
// the difficulty box, play to time-up answering right by reading the bone
// being answered, find the end scene with the score and the counts and the
// share overlay, and go back to the map; a play with wrong answers first;
// the exit confirmation; leaving from the cover and a second launch; and
// pictures for a look.
#include <gtest/gtest.h>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/wobbin/BoxDifficult.h"
#include "games/wobbin/Kva_wobbin.h"
#include "games/wobbin/SceneCover.h"
#include "games/wobbin/SceneEnd.h"
#include "rt/host/TreeDump.h"
#include "testkit/AppFixture.h"
#include "testkit/Overlap.h"

namespace wbntest {
namespace {

using shell::com::display::ui::game::UIGame;
constexpr int WOBBIN_ID = 3;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("wobbin", {{"wbn.scene_cover", "arithcover"}, {"wbn.scene_game", "wobbin"}}, &GameSingleton::exists,
                   3) {}
  SceneGame* play() const { return playScene(); }
  games::wobbin::SceneEnd* end() const { return dynamic_cast<games::wobbin::SceneEnd*>(scene()); }
  Player player() {
    return Player(host->stage(), [this](int n) { frames(n); });
  }
  // Map → building 3 → the cover.
  void toCover() {
    ASSERT_NO_FATAL_FAILURE(enterGame<games::wobbin::Kva_wobbin>(WOBBIN_ID));
    ASSERT_NE(dynamic_cast<games::wobbin::SceneCover*>(scene()), nullptr);
  }
  // The cover → the difficulty box → item<difficulty> and go → the count-in.
  void toPlay(int difficulty) {
    toCover();
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host, difficulty));
  }
  // The end scene with the score and the counts → the share overlay → the cover → the map.
  void resultShareAndBack(int score, int rights, int wrongs) {
    framesUntil([this] { return end(); }, 24 * 5);
    ASSERT_NE(end(), nullptr);
    EXPECT_EQ(end()->uiScore->score, score) << "the score shown";
    EXPECT_EQ(end()->uiRight->score, rights);
    EXPECT_EQ(end()->uiWrong->score, wrongs);
    ASSERT_NO_FATAL_FAILURE(checkShare(score));
    UIGame* g = game();
    ASSERT_TRUE(tapName("cover_btn")) << rt::host::TreeDump::text(host->stage());
    host->stepFrame();
    ASSERT_NE(dynamic_cast<games::wobbin::SceneCover*>(scene()), nullptr);
    EXPECT_EQ(g->share(), nullptr) << "the overlay went with the end scene";
    ASSERT_NO_FATAL_FAILURE(leave());
    EXPECT_TRUE(Bone::list.empty());
  }
};

TEST_F(AppTest, FromBuilding3ToTimeUpTheShareOverlayAndBackToTheMap) {
  toCover();
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  ASSERT_NE(end(), nullptr);
  RecordProperty("score", score);
  resultShareAndBack(score, end()->uiRight->score, 0);
}

TEST_F(AppTest, WrongAnswersFirstEndWithTheLowerScore) {
  toPlay(1);
  Referee referee;
  Player p = player();
  // Every other bone is answered wrong.
  for (bool right = false; play() && !play()->isOver; right = !right) p.answer(right);
  ASSERT_NE(play(), nullptr);
  // The input gate stays closed after time-up: the back button opens nothing.
  ASSERT_TRUE(tapName("back_btn"));
  EXPECT_EQ(framework::manager::BoxManager::I()->box(), nullptr);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GT(referee.wrongs, 5);
  EXPECT_GE(referee.wrongs, referee.rights);
  int score = GameSingleton::I()->gameScore;
  EXPECT_LT(score, 10 * referee.rights);
  resultShareAndBack(score, referee.rights, referee.wrongs);
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay(2);
  frames(24 * 3);
  ASSERT_FALSE(Bone::list.empty());
  Bone* b = Bone::list.front().get();
  player().type("12");
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  double y = b->y();
  double t = play()->timer->curTime();
  host->advance(8000);
  EXPECT_EQ(b->y(), y) << "the bones wait";
  EXPECT_EQ(play()->timer->curTime(), t);
  EXPECT_EQ(Bone::list.size(), 1u) << "no spawn while paused";
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(1500);
  EXPECT_GT(b->y(), y);
  EXPECT_LT(play()->timer->curTime(), t);
  EXPECT_EQ(play()->calculator->text(), "12") << "the keypad kept what was typed";
  ASSERT_NO_FATAL_FAILURE(leave());
  EXPECT_TRUE(Bone::list.empty());
}

TEST_F(AppTest, LeavingFromTheCoverAndAfterClosingTheBoxThenASecondLaunchStartsClean) {
  toCover();
  ASSERT_NO_FATAL_FAILURE(leave());
  toCover();
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_NE(framework::manager::BoxManager::I()->box(), nullptr);
  // The box's dim layer lies over the back button: only the box answers.
  ASSERT_TRUE(tapName("back_btn"));
  EXPECT_NE(dynamic_cast<games::wobbin::BoxDifficult*>(framework::manager::BoxManager::I()->box()), nullptr);
  ASSERT_TRUE(tapName("close_btn"));
  EXPECT_EQ(framework::manager::BoxManager::I()->box(), nullptr);
  ASSERT_NE(dynamic_cast<games::wobbin::SceneCover*>(scene()), nullptr);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  toPlay(2);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->timer->curTime(), 100);
}

// A round left unanswered, looked at each second: nothing is drawn over the
// glowing bone, and nothing over the fence's tip, whatever the bones do.
TEST_F(AppTest, TheGlowingBoneAndTheFenceTipAreNeverCoveredInAnUnansweredRound) {
  host->runtime().seed(7);
  toPlay(2);
  rt::DisplayObject* tip = nullptr;
  for (const char* name : {"reach_txt", "reach_en"}) {
    rt::DisplayObject* t = play()->getChildByName(name);
    ASSERT_NE(t, nullptr) << name;
    if (!tip) tip = t;
  }
  EXPECT_EQ(static_cast<rt::TextField*>(tip)->text(), "过了栅栏就太晚啦");
  int glowing = 0, crossed = 0;
  for (int second = 0; play() && !play()->isOver; ++second) {
    for (const char* name : {"reach_txt", "reach_en"}) {
      auto over = testkit::drawnOver(host->stage(), *play()->getChildByName(name));
      EXPECT_TRUE(over.empty()) << "second " << second << ", over " << name << ":\n" << testkit::describe(over);
    }
    if (Bone* b = play()->selectedBone.get()) {
      ++glowing;
      EXPECT_TRUE(b->selected());
      auto over = testkit::drawnOver(host->stage(), *b->content);
      EXPECT_TRUE(over.empty()) << "second " << second << ", over the glowing " << b->queVO.question << ":\n"
                                << testkit::describe(over);
      for (auto& other : Bone::list)
        if (other.get() != b && other->content->hitTestObject(b->content.get()) && crossed++ == 0) {
          ASSERT_TRUE(host->screenshot(std::string(WOBBIN_OUT) + "/wobbin_crossing.png"));
        }
    }
    frames(24);
  }
  EXPECT_GT(glowing, 80) << "a bone glows nearly all the round";
  EXPECT_GT(crossed, 0) << "the glowing bone met another";
}

// Pictures for a look by eye: the cover, the difficulty box, the play at its
// busiest (bones within and out of reach, the lowest glowing, one dropping
// after a right answer, one fading after a wrong one, a score label rising,
// digits typed), and the end scene with the share overlay.
TEST_F(AppTest, LooksOfTheCoverTheDifficultyThePlayAndTheEnd) {
  const std::string out = WOBBIN_OUT;
  toCover();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(out + "/wobbin_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_TRUE(tapName("item2"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/wobbin_difficulty.png"));
  ASSERT_TRUE(tapName("go_btn"));
  for (int i = 0; i < 24 * 10 && !(play() && play()->playing()); ++i) host->stepFrame();
  // Let several bones come in, then answer the lowest right and the next wrong.
  for (int i = 0; i < 24 * 22 && Bone::list.size() < 5; ++i) host->stepFrame();
  Player p = player();
  p.answer(true);
  frames(4);
  p.answer(false);
  frames(2);
  p.type("15");
  ASSERT_TRUE(host->screenshot(out + "/wobbin_play.png"));
  play()->timer->setCurTime(1);
  for (int i = 0; i < 24 * 6 && !end(); ++i) host->stepFrame();
  host->advance(700);
  ASSERT_TRUE(host->screenshot(out + "/wobbin_end.png"));
}

}  // namespace
}  // namespace wbntest
