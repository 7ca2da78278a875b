// The real app on a headless host: walk to building 1, pass the cover and the
// difficulty box, play five levels by dragging the lens onto the right number
// read from the copy, find the win box and the share overlay with the score,
// and go back to the map; a play with wrong answers first that runs out of
// time; the exit confirmation; leaving from the cover and the box and a
// second launch; the score label beside the answer mark; and pictures for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "framework/display/effect/FlyScore.h"
#include "games/frondel/BoxDifficult.h"
#include "games/frondel/BoxHelp.h"
#include "games/frondel/BoxLose.h"
#include "games/frondel/BoxWin.h"
#include "games/frondel/Kva_frondel.h"
#include "games/frondel/SceneCover.h"
#include "rt/host/TreeDump.h"
#include "testkit/AppFixture.h"
#include "testkit/FlyingLabels.h"
#include "testkit/Overlap.h"
#include "testkit/Picture.h"
#include "testkit/ScoreLabels.h"

namespace frdtest {
namespace {

using shell::com::display::ui::game::UIGame;
constexpr int FRONDEL_ID = 1;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("frondel", {{"frd.scene_cover", "arithcover"}, {"frd.scene_game", "frondel"}},
                   &GameSingleton::exists) {}
  SceneGame* play() const { return playScene(); }
  Player player() {
    return Player(host->stage(), [this](int n) { frames(n); });
  }
  // Map → building 1 → the cover.
  void toCover() {
    ASSERT_NO_FATAL_FAILURE(enterGame<games::frondel::Kva_frondel>(FRONDEL_ID));
    ASSERT_NE(dynamic_cast<games::frondel::SceneCover*>(scene()), nullptr);
  }
  // The cover → the difficulty box → item<difficulty> → go → the first question.
  void toPlay(int difficulty) {
    toCover();
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host, difficulty));
  }
  // The cover button → the cover → the back button and yes → the map.
  void coverAndBack() {
    UIGame* g = game();
    ASSERT_TRUE(tapName("cover_btn")) << rt::host::TreeDump::text(host->stage());
    host->stepFrame();
    ASSERT_NE(dynamic_cast<games::frondel::SceneCover*>(scene()), nullptr);
    EXPECT_EQ(g->share(), nullptr) << "no share overlay on the cover";
    leave();
  }
};

TEST_F(AppTest, FromBuilding1ToAWinTheShareOverlayAndBackToTheMap) {
  toCover();
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  host->advance(1200);
  EXPECT_EQ(play()->uiScore->score, 300) << "the score shown";
  UIGame* g = game();
  ASSERT_NE(g->share(), nullptr) << "the share overlay is on show";
  EXPECT_EQ(g->share()->score(), 300);
  ASSERT_NE(g->share()->scoreText(), nullptr);
  EXPECT_EQ(g->share()->scoreText()->text(), "得分：300");
  host->advance(1000);
  tapName("adClose");  // the finished game's advertisement, when one shows
  host->advance(200);
  coverAndBack();
}

TEST_F(AppTest, WrongAnswersFirstThenTheTimeRunsOutAndThePlayIsLost) {
  toPlay(1);
  Player p = player();
  // Level 1: two wrong readings before each right one.
  for (int q = 0; q < 3; ++q) {
    ASSERT_TRUE(p.answer(false));
    ASSERT_TRUE(p.answer(false));
    ASSERT_TRUE(p.answer(true));
    p.waitForQuestion(24 * 8);
  }
  // 0 → 0 → 0 → 10, then 5 → 0 → 10 twice: the score never goes below 0.
  EXPECT_EQ(GameSingleton::I()->gameScore, 10);
  ASSERT_EQ(play()->step, 2);
  // Level 2: wrong readings only, until its 120 s are gone.
  while (play() && !play()->isOver()) {
    if (!p.answer(false)) frames(1);
    frames(24);
  }
  ASSERT_NE(play(), nullptr);
  EXPECT_FALSE(GameSingleton::I()->win);
  // Nothing answers after time-up; the lose box comes 3 s later.
  ASSERT_TRUE(tapName("back_btn"));
  EXPECT_EQ(box(), nullptr);
  for (int i = 0; i < 24 * 4 && !box(); ++i) host->stepFrame();
  ASSERT_NE(dynamic_cast<games::frondel::BoxLose*>(box()), nullptr);
  host->advance(1200);
  EXPECT_EQ(play()->uiScore->score, 0) << "the score shown";
  EXPECT_EQ(game()->share(), nullptr) << "a lost play asks for no share overlay";
  coverAndBack();
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay(3);
  frames(30);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(play()->pause_mc->visible());
  double t = play()->timer->curTime();
  host->advance(3000);
  EXPECT_EQ(play()->timer->curTime(), t);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  EXPECT_FALSE(play()->pause_mc->visible());
  host->advance(2100);
  EXPECT_GT(play()->timer->curTime(), t);
  ASSERT_TRUE(player().answer(true));
  EXPECT_EQ(GameSingleton::I()->gameScore, 30);
  host->advance(1500);
  ASSERT_NO_FATAL_FAILURE(leave());
}

TEST_F(AppTest, LeavingFromTheCoverAndFromTheBoxThenASecondLaunchStartsClean) {
  toCover();
  ASSERT_NO_FATAL_FAILURE(leave());
  toCover();
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_NE(box(), nullptr);
  // The box's close button keeps the cover; the back button leaves from there.
  ASSERT_TRUE(tapName("close_btn"));
  EXPECT_EQ(box(), nullptr);
  ASSERT_NE(dynamic_cast<games::frondel::SceneCover*>(scene()), nullptr);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  toPlay(2);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->timer->curTime(), 0);
  EXPECT_EQ(play()->step, 1);
}

// The lens held and moved by a finger to points all over the stage: it stays
// exactly under the finger, and the timer shows whole wherever it is: nothing
// is drawn over the timer, and its pixels are those it has with the lens at home.
TEST_F(AppTest, TheLensStaysUnderTheFingerAndTheTimerReadsWhereverTheLensIs) {
  toPlay(1);
  SceneGame* s = play();
  auto& lens = s->magnifier;
  rt::DisplayObject* timer = s->timer->content.get();
  const rt::Point home = *s->magnifier->initPoint;
  auto onStage = [&] { return lens->content->parent()->localToGlobal(lens->position()); };
  const rt::Point points[] = {{630, 300},  {700, 382}, {850, 382}, {1000, 420}, {850, 200},
                              {1020, 760}, {4, 4},     {640, 560}, {990, 700},  {512, 384}};
  rt::Point at = onStage();
  host->press(at.x, at.y);
  for (rt::Point p : points) {
    SCOPED_TRACE(testing::Message() << "finger at " << p.x << ", " << p.y);
    for (int i = 1; i <= 3; ++i) host->move(at.x + (p.x - at.x) * i / 3, at.y + (p.y - at.y) * i / 3);
    at = p;
    EXPECT_NEAR(onStage().x, p.x, 1e-6);
    EXPECT_NEAR(onStage().y, p.y, 1e-6);
    auto over = testkit::drawnOver(host->stage(), *timer);
    EXPECT_TRUE(over.empty()) << testkit::describe(over);
    testkit::Picture held(*host);
    rt::Point was = lens->position();
    lens->setPosition(home);
    testkit::Picture away(*host);
    lens->setPosition(was);
    // Inside the panel: what its round corners leave shows the scene behind.
    rt::Rectangle panel = testkit::shownBox(host->stage(), *timer);
    EXPECT_TRUE(testkit::Picture::same(held, away, {panel.x + 8, panel.y + 8, panel.width - 16, panel.height - 16}));
    if (p.x == 630) {
      ASSERT_TRUE(host->screenshot(std::string(FRONDEL_OUT) + "/frondel_lens_by_timer.png"));
    }
  }
  host->release(at.x, at.y);
  EXPECT_NEAR(onStage().x, at.x, 1e-6);
  EXPECT_NEAR(onStage().y, at.y, 1e-6);
}

// Every answer's score label rises from the lens while the answer's mark shows
// at the frame's centre. Wherever the lens reads (on the centre, just below it
// where the label rises towards the mark, beside it, far off), the label's box
// keeps apart from the mark's as long as the mark shows, stays beside the lens,
// and its digits stand out from what lies behind them at 300 and 700 ms (by 3
// to 1 at least); a lens clear of the mark has the label rise from the lens itself.
TEST_F(AppTest, TheScoreLabelIsReadableAndClearOfTheAnswerMark) {
  struct Case {
    rt::Point lens;  // from the frame's centre
    bool right;
    bool atLens;  // far enough from the mark for the label to start at the lens centre
  };
  const Case cases[] = {{{0, 0}, false, false},    {{0, 40}, false, false},    {{-70, 10}, false, false},
                        {{90, -60}, false, false}, {{20, -110}, false, false}, {{-200, 150}, false, true},
                        {{0, 0}, true, false},     {{30, 60}, true, false},    {{210, -150}, true, true}};
  toPlay(3);
  Player p = player();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.right ? "right" : "wrong") << " with the lens at " << c.lens.x << ", "
                                    << c.lens.y << " from the centre");
    p.waitForQuestion();
    SceneGame* s = play();
    ASSERT_TRUE(s && s->questionOpen());
    rt::Rectangle f = s->frame();
    const rt::Point lens{f.x + f.width / 2 + c.lens.x, f.y + f.height / 2 + c.lens.y};
    // The number to read under that point, the others far from it.
    WordItem* read = findNumber(s, c.right);
    ASSERT_NE(read, nullptr);
    const rt::Point away[] = {{60, 60}, {540, 400}, {60, 260}};
    int k = 0;
    for (auto& item : s->map->itemList)
      item->setPosition(item.get() == read ? rt::Point{lens.x - f.x, lens.y - f.y} : away[k++]);
    p.dragLens(s, lens);
    const int score = GameSingleton::I()->gameScore;
    p.pressOk(s);
    ASSERT_NE(GameSingleton::I()->gameScore == score, c.right) << "the number under the lens was read";
    std::vector<framework::display::effect::FlyScore*> labels = testkit::scoreLabels(*s->content);
    ASSERT_FALSE(labels.empty());
    auto* label = labels.front();
    ASSERT_NE(testkit::answerMark(), nullptr);
    EXPECT_EQ(label->sign->currentFrame(), c.right ? 1 : 2);
    const rt::Point lensOnStage = s->content->localToGlobal(lens);
    const rt::Point from = label->content->parent()->localToGlobal(label->position());
    if (c.atLens) {
      EXPECT_NEAR(from.x, lensOnStage.x, 1e-6);
      EXPECT_NEAR(from.y, lensOnStage.y, 1e-6);
    }
    EXPECT_LE(std::hypot(from.x - lensOnStage.x, from.y - lensOnStage.y), 200) << "beside the lens";
    testkit::expectReadableBesideTheMark(*host, *label, testkit::answerMark, [&](int looked) {
      if (c.lens.x == 0 && c.lens.y == 0 && !c.right && looked == 1) {
        ASSERT_TRUE(host->screenshot(std::string(FRONDEL_OUT) + "/frondel_minus_at_centre.png"));
      }
    });
    host->advance(1600);  // the label's flight is over
    EXPECT_TRUE(testkit::scoreLabels(*s->content).empty());
  }
}

// Pictures for a look by eye: the cover, the difficulty box, the play at its
// busiest (the lens on a number, a right answer's effect and score label),
// the help box, the level banner, and the win and lose boxes.
TEST_F(AppTest, LooksOfTheCoverTheBoxThePlayTheHelpAndTheResults) {
  const std::string out = FRONDEL_OUT;
  toCover();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(out + "/frondel_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_TRUE(tapName("item3"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/frondel_difficulty.png"));
  ASSERT_TRUE(tapName("go_btn"));
  for (int i = 0; i < 24 * 10 && !(play() && play()->questionOpen()); ++i) host->stepFrame();
  Player p = player();
  SceneGame* s = play();
  // The lens half-way to the right number: the enlarged copy and a number in the window.
  WordItem* right = findNumber(s, true);
  ASSERT_NE(right, nullptr);
  p.dragLens(s, lensPointFor(s, {right->x() + 30, right->y() + 20}));
  ASSERT_TRUE(host->screenshot(out + "/frondel_lens.png"));
  ASSERT_TRUE(p.answer(false));
  frames(4);
  ASSERT_TRUE(host->screenshot(out + "/frondel_play.png"));
  host->advance(1500);
  ASSERT_TRUE(tapName("help_btn"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/frondel_help.png"));
  ASSERT_TRUE(tapName("close_btn"));
  for (int q = 0; q < 3; ++q) {
    ASSERT_TRUE(p.answer(true));
    if (q < 2) p.waitForQuestion();
  }
  host->advance(2700);
  ASSERT_TRUE(host->screenshot(out + "/frondel_pass.png"));
  for (int n = 3; n < 15; ++n) {
    p.waitForQuestion(24 * 8);
    ASSERT_TRUE(p.answer(true));
  }
  p.waitForQuestion(24 * 8);
  host->advance(2500);
  tapName("adClose");
  host->advance(200);
  ASSERT_TRUE(host->screenshot(out + "/frondel_win.png"));
  ASSERT_TRUE(tapName("cover_btn"));
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_TRUE(tapName("item1"));
  ASSERT_TRUE(tapName("go_btn"));
  for (int i = 0; i < 24 * 10 && !(play() && play()->questionOpen()); ++i) host->stepFrame();
  play()->timer->setCurTime(119);
  for (int i = 0; i < 24 * 6 && !box(); ++i) host->stepFrame();
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/frondel_lose.png"));
}

}  // namespace
}  // namespace frdtest
