// The magnifier hunt in a stub host: cover, difficulty box, count-in, perfect
// plays to the win box at each difficulty, wrong and missed readings, the
// reading radius, time-up and the lose box, the clock of each level, help and
// pause, fresh numbers for every question, the replay's pools, and leaving
// from every screen.
#include <cmath>
#include <set>

#include "FrondelTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/frondel/BoxDifficult.h"
#include "games/frondel/BoxHelp.h"
#include "games/frondel/BoxLose.h"
#include "games/frondel/BoxWin.h"
#include "games/frondel/Kva_frondel.h"
#include "games/frondel/LensMath.h"
#include "games/frondel/SceneCover.h"
#include "rt/host/ScriptRunner.h"
#include "testkit/FlyingLabels.h"

namespace frdtest {

using namespace framework;
using games::frondel::Picture;

class PlayTest : public FrondelTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  SceneGame* play() { return playScene(); }
  display::box::BoxBase* box() { return manager::BoxManager::I()->box(); }
  template <class T>
  T* boxOf() {
    return dynamic_cast<T*>(box());
  }
  Player player() {
    return Player(stage(), [this](int n) { frames(n); });
  }
  void launch(std::uint64_t seed) {
    runtime.seed(seed);
    audio.clearLog();
    host->requests.clear();
    overAt = -1;
    host->launch(rt::make<games::frondel::Kva_frondel>());
    event::GameEventDispatcher::I()->addEventListener(event::GameEvent::TIME_OVER, [this](rt::Event&) {
      if (overAt < 0) overAt = runtime.now();
    });
  }
  // The cover → the difficulty box over it → item k → go → the count-in → the first question.
  void toPlay(std::uint64_t seed, int difficulty) {
    launch(seed);
    toPlayFromCover(difficulty);
  }
  void toPlayFromCover(int difficulty) {
    auto* cover = dynamic_cast<games::frondel::SceneCover*>(scene());
    ASSERT_NE(cover, nullptr);
    tapObject(cover->start_btn->content.get());
    auto* diff = boxOf<games::frondel::BoxDifficult>();
    ASSERT_NE(diff, nullptr);
    EXPECT_EQ(scene(), cover) << "the box opens over the cover";
    int clicks = count("wbn.s_click");
    tapObject(diff->itemList[static_cast<std::size_t>(difficulty - 1)]->content.get());
    EXPECT_EQ(count("wbn.s_click"), clicks + 1) << "the falling-bones game's click, by name";
    int bg = count("frd.s_bg");
    tapObject(diff->go_btn->content.get());
    EXPECT_EQ(count("frd.s_bg"), bg + 1);
    EXPECT_EQ(box(), nullptr);
    SceneGame* s = play();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(GameSingleton::I()->difficult, difficulty);
    EXPECT_EQ(GameSingleton::I()->gameScore, 0);
    EXPECT_FALSE(s->pause_mc->visible());
    EXPECT_EQ(s->uiScore->score, 0);
    EXPECT_EQ(s->timer->curTime(), 0);
    EXPECT_EQ(s->timer->totalTime, 120u);
    EXPECT_EQ(s->step, 1);
    EXPECT_EQ(s->pic->id, 1);
    EXPECT_EQ(s->map->id, 1);
    EXPECT_EQ(s->map->scaleX(), 1.3);
    EXPECT_TRUE(s->map->itemList.empty()) << "no numbers before the count-in ends";
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    // The count-in: the lens and the ok button wait.
    frames(5);
    rt::Point home = s->lensPosition();
    player().dragLens(s, {home.x + 80, home.y + 40});
    EXPECT_EQ(s->lensPosition(), home);
    int levels = count("frd.s_level");
    player().pressOk(s);
    EXPECT_EQ(count("frd.s_aim_at"), 0);
    for (int i = 0; i < 24 * 5 && !s->questionOpen(); ++i) frames(1);
    ASSERT_TRUE(s->questionOpen());
    EXPECT_TRUE(manager::GameManager::I()->canClick);
    EXPECT_EQ(count("frd.s_level"), levels + 1);
    EXPECT_EQ(s->map->itemList.size(), 4u);
    EXPECT_NE(s->wordBox->que_txt->text(), "");
  }
  // The newest fly-up label's value in the scene, or 0.
  int lastFlyUp() {
    auto labels = testkit::scoreLabels(*play()->content);
    return labels.empty() ? 0 : static_cast<int>(labels.back()->data().toInt());
  }
  // A scene point inside the frame at least `clear` picture units from every number.
  rt::Point emptySpot(SceneGame* s, double clear = 80) {
    for (double y = 20; y < 440; y += 10)
      for (double x = 20; x < 590; x += 10) {
        bool ok = true;
        for (auto& i : s->map->itemList) ok &= std::hypot(i->x() - x, i->y() - y) >= clear;
        if (ok) return lensPointFor(s, {x, y});
      }
    ADD_FAILURE() << "no empty spot";
    return {};
  }
  void placeLens(SceneGame* s, rt::Point scenePoint) {
    s->magnifier->setPosition(scenePoint);
    s->align();
  }
  std::int64_t overAt = -1;
};

// Fifteen right answers at each difficulty: 150, 300 and 450 points, five
// levels in picture order with their waits, the win box with the score and
// the share request, and the cover again.
TEST_F(PlayTest, PerfectPlaysWinWithFifteenRightAnswersAtEachDifficulty) {
  struct Row {
    int difficult, score;
  } rows[] = {{1, 150}, {2, 300}, {3, 450}};
  for (auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "difficulty " << r.difficult);
    toPlay(40 + static_cast<std::uint64_t>(r.difficult), r.difficult);
    Player p = player();
    for (int level = 1; level <= 5; ++level) {
      SceneGame* s = play();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->step, level);
      EXPECT_EQ(s->pic->id, level);
      EXPECT_EQ(s->map->id, level);
      EXPECT_EQ(s->level_mc->currentFrame(), level);
      for (int q = 1; q <= 3; ++q) {
        ASSERT_TRUE(s->questionOpen());
        EXPECT_EQ(s->subStep, q);
        int before = GameSingleton::I()->gameScore;
        ASSERT_TRUE(p.answer(true));
        EXPECT_EQ(GameSingleton::I()->gameScore, before + 10 * r.difficult);
        EXPECT_FALSE(s->questionOpen());
        EXPECT_FALSE(manager::GameManager::I()->canClick);
        std::int64_t at = runtime.now();
        if (q < 3) {
          p.waitForQuestion();
          EXPECT_NEAR(static_cast<double>(runtime.now() - at), 1000, 42) << "the next question a second later";
        } else {
          int passes = count("frd.s_pass_level");
          for (int i = 0; i < 24 * 3 && count("frd.s_pass_level") == passes; ++i) frames(1);
          EXPECT_NEAR(static_cast<double>(runtime.now() - at), 2000, 42) << "the level passed two seconds later";
          EXPECT_EQ(s->step, level) << "the banner comes first";
          at = runtime.now();
          p.waitForQuestion(24 * 6);
          if (level < 5) {
            EXPECT_NEAR(static_cast<double>(runtime.now() - at), 3500, 84) << "then the banner's 3.5 s";
          }
        }
      }
    }
    SceneGame* s = play();
    ASSERT_NE(s, nullptr);
    auto* win = boxOf<games::frondel::BoxWin>();
    ASSERT_NE(win, nullptr) << "the win box at once";
    EXPECT_TRUE(GameSingleton::I()->win);
    EXPECT_EQ(GameSingleton::I()->gameScore, r.score);
    EXPECT_EQ(win->uiScore->score, r.score);
    EXPECT_EQ(win->uiScore->holder()->scaleX(), 2);
    EXPECT_EQ(count("frd.s_level"), 15);
    EXPECT_EQ(count("sound_b_right"), 15);
    EXPECT_EQ(count("frd.s_pass_level"), 5);
    EXPECT_EQ(count("sound_b_win"), 1);
    frames(30);
    EXPECT_EQ(s->uiScore->score, r.score) << "the score shown";
    ASSERT_EQ(host->count("显示分享按钮"), 1);
    EXPECT_EQ(host->requests.back().second.toInt(), r.score);
    tapObject(win->cover_btn->content.get());
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(host->count("隐藏分享按钮"), 1);
    EXPECT_NE(dynamic_cast<games::frondel::SceneCover*>(scene()), nullptr);
    host->end();
  }
}

// The lens keeps the press offset while held, its centre stays on the
// logical stage, the copy follows it once a frame, and the right and wrong
// effects show at the frame's centre.
TEST_F(PlayTest, TheLensKeepsThePressOffsetAndTheCopyFollowsItEveryFrame) {
  toPlay(14, 1);
  SceneGame* s = play();
  int looks = 0;
  event::GameEventDispatcher::I()->addEventListener(GameSingleton::LOOK_PIC, [&looks](rt::Event&) { ++looks; });
  auto copyFits = [&] {
    rt::Point c = games::frondel::LensMath::align(s->lensPosition(), s->frame(), 1.3);
    rt::Point now = s->copyPosition();
    EXPECT_NEAR(now.x, c.x, 0.5);
    EXPECT_NEAR(now.y, c.y, 0.5);
    EXPECT_EQ(now.x, std::round(now.x)) << "on whole pixels";
  };
  copyFits();
  rt::Point home = s->lensPosition();
  rt::Point press = Player(stage(), nullptr).onStage(s, {home.x + 40, home.y - 30});
  stage().pointerDown(press.x, press.y);
  frames(1);
  ASSERT_TRUE(s->magnifier->dragging());
  looks = 0;
  for (int i = 1; i <= 6; ++i) {
    stage().pointerMove(press.x - 15 * i, press.y + 10 * i);
    frames(1);
    EXPECT_EQ(s->lensPosition(), (rt::Point{home.x - 15 * i, home.y + 10 * i})) << "the press offset kept";
    copyFits();
  }
  EXPECT_EQ(looks, 6) << "once a frame while held";
  // Far beyond the stage: the centre stops at its edges.
  stage().pointerMove(-500, 2000);
  frames(1);
  EXPECT_EQ(s->lensPosition(), (rt::Point{0, 768}));
  copyFits();
  stage().pointerUp(-500, 2000);
  frames(1);
  EXPECT_FALSE(s->magnifier->dragging());
  looks = 0;
  frames(5);
  EXPECT_EQ(looks, 0) << "not while let go";
  // The effects at the frame's centre.
  ASSERT_TRUE(player().answer(false));
  rt::Rectangle f = s->frame();
  rt::Point centre = s->content->localToGlobal({f.x + f.width / 2, f.y + f.height / 2});
  rt::DisplayObject* wrong = rt::host::ScriptRunner::findVisible(stage(), "b_wrong");
  ASSERT_NE(wrong, nullptr);
  EXPECT_EQ(wrong->localToGlobal({0, 0}), centre);
  frames(30);
  ASSERT_TRUE(player().answer(true));
  rt::DisplayObject* right = rt::host::ScriptRunner::findVisible(stage(), "b_right");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->localToGlobal({0, 0}), centre);
}

// A wrong number costs 5 per difficulty step, never below 0, while the label
// still shows the loss; the question and the clock go on. Nothing near the
// lens centre only plays the aiming sound.
TEST_F(PlayTest, WrongAndMissedReadingsKeepTheQuestionOpen) {
  toPlay(12, 2);
  SceneGame* s = play();
  Player p = player();
  std::string question = s->wordBox->queVO.question;
  ASSERT_TRUE(p.answer(false));
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(lastFlyUp(), -10);
  EXPECT_EQ(count("sound_b_wrong"), 1);
  EXPECT_TRUE(s->questionOpen());
  EXPECT_TRUE(manager::GameManager::I()->canClick);
  EXPECT_EQ(s->wordBox->queVO.question, question);
  double t = s->timer->curTime();
  frames(48);
  EXPECT_EQ(s->timer->curTime(), t + 2) << "the clock runs on";
  // Nothing under the lens centre.
  p.dragLens(s, emptySpot(s));
  ASSERT_EQ(s->numberUnderLens(), nullptr);
  p.pressOk(s);
  EXPECT_EQ(count("frd.s_aim_at"), 1);
  EXPECT_EQ(count("sound_b_wrong"), 1);
  EXPECT_EQ(count("sound_b_right"), 0);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(s->wordBox->queVO.question, question);
  EXPECT_TRUE(s->questionOpen());
  ASSERT_TRUE(p.answer(true));
  EXPECT_EQ(GameSingleton::I()->gameScore, 20);
  p.waitForQuestion();
  ASSERT_TRUE(p.answer(false));
  EXPECT_EQ(GameSingleton::I()->gameScore, 10);
  EXPECT_EQ(lastFlyUp(), -10);
  // The label rises from the lens.
  frames(1);
}

// A number counts when it lies less than 50 picture units from the point
// under the lens centre; at exactly 50 it does not; of two, the nearer one,
// and of two as near, the first placed.
TEST_F(PlayTest, TheReadingRadiusIsBelowFiftyPictureUnits) {
  toPlay(31, 1);
  SceneGame* s = play();
  // Through the lens: just inside the radius the ok button answers, just outside it only aims.
  WordItem* right = findNumber(s, true);
  ASSERT_NE(right, nullptr);
  rt::Point at = right->position();
  double dx = at.x < 300 ? 1 : -1;  // towards the middle: the lens stays inside the frame
  placeLens(s, lensPointFor(s, {at.x + dx * 50.5, at.y}));
  rt::Point read = games::frondel::LensMath::pictureUnder(s->lensPosition(), s->copyPosition(), 1.3);
  EXPECT_NEAR(read.x, at.x + dx * 50.5, 0.5) << "the copy stands on whole pixels";
  EXPECT_GT(std::abs(read.x - at.x), 50);
  player().pressOk(s);
  EXPECT_EQ(count("frd.s_aim_at"), 1);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  placeLens(s, lensPointFor(s, {at.x + dx * 49, at.y}));
  EXPECT_EQ(s->numberUnderLens(), right);
  player().pressOk(s);
  EXPECT_EQ(GameSingleton::I()->gameScore, 10);
  auto& items = s->map->itemList;
  ASSERT_EQ(items.size(), 4u);
  // The rule itself, with the numbers put on whole units so that the distances are exact.
  items[0]->setPosition({150, 200});
  items[1]->setPosition({250, 200});
  items[2]->setPosition({450, 100});
  items[3]->setPosition({450, 300});
  struct Row {
    rt::Point p;
    int reads;  // index, or -1
  } rows[] = {{{150, 200}, 0},  {{180, 200}, 0},   {{150, 249.9}, 0}, {{150, 250}, -1},
              {{100, 200}, -1}, {{199.9, 200}, 0}, {{200, 200}, -1},  {{200.1, 200}, 1},
              {{450, 200}, -1}, {{450, 149.9}, 2}, {{480, 130}, 2},   {{30, 30}, -1}};
  for (auto& r : rows) {
    WordItem* want = r.reads < 0 ? nullptr : items[static_cast<std::size_t>(r.reads)].get();
    EXPECT_EQ(s->numberAt(r.p), want) << r.p.x << ", " << r.p.y;
  }
}

// Two right answers, then the level's time runs out: the play is lost; for
// 3000 ms neither the lens nor a button answers; then the lose box, which
// asks for no share overlay.
TEST_F(PlayTest, TimeUpAfterTwoRightAnswersLosesThePlay) {
  toPlay(8, 3);
  Player p = player();
  ASSERT_TRUE(p.answer(true));
  p.waitForQuestion();
  ASSERT_TRUE(p.answer(true));
  p.waitForQuestion();
  SceneGame* s = play();
  s->timer->setCurTime(119);
  // The child holds the lens as the time runs out.
  rt::Point from = p.onStage(s, s->lensPosition());
  stage().pointerDown(from.x, from.y);
  frames(1);
  for (int i = 0; i < 30 && overAt < 0; ++i) {
    stage().pointerMove(from.x - i, from.y);
    frames(1);
  }
  ASSERT_GE(overAt, 0);
  EXPECT_TRUE(s->isOver());
  EXPECT_FALSE(GameSingleton::I()->win);
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  rt::Point held = s->lensPosition();
  stage().pointerMove(from.x - 200, from.y - 100);
  frames(1);
  stage().pointerUp(from.x - 200, from.y - 100);
  frames(1);
  EXPECT_EQ(s->lensPosition(), held) << "the drag ended where the lens was";
  auto sounds = played().size();
  p.dragLens(s, {held.x + 100, held.y});
  EXPECT_EQ(s->lensPosition(), held);
  p.pressOk(s);
  p.tap(s->help_btn->content.get());
  tapObject(rt::host::ScriptRunner::findVisible(stage(), "back_btn"));
  EXPECT_EQ(box(), nullptr);
  EXPECT_EQ(played().size(), sounds) << "nothing answers";
  EXPECT_EQ(s->timer->curTime(), 120);
  for (int i = 0; i < 24 * 4 && !box(); ++i) frames(1);
  auto* lose = boxOf<games::frondel::BoxLose>();
  ASSERT_NE(lose, nullptr);
  EXPECT_NEAR(static_cast<double>(runtime.now() - overAt), 3000, 42);
  EXPECT_EQ(count("sound_b_lose"), 1);
  EXPECT_EQ(count("sound_b_win"), 0);
  bool bgStopped = false;
  for (const std::string& line : audio.log()) bgStopped |= line == "stop frd.s_bg";
  EXPECT_TRUE(bgStopped);
  EXPECT_EQ(GameSingleton::I()->gameScore, 60);
  EXPECT_EQ(host->count("显示分享按钮"), 0);
  tapObject(lose->cover_btn->content.get());
  EXPECT_EQ(box(), nullptr);
  EXPECT_EQ(host->count("隐藏分享按钮"), 0);
  EXPECT_NE(dynamic_cast<games::frondel::SceneCover*>(scene()), nullptr);
}

// Each level has its own 120 s: level 2's clock starts from 0 even when
// level 1 used 119 s, and the waits between questions do not count.
TEST_F(PlayTest, EachLevelsClockStartsFromZero) {
  toPlay(19, 1);
  Player p = player();
  SceneGame* s = play();
  for (int q = 1; q <= 3; ++q) {
    if (q == 3) s->timer->setCurTime(119);
    ASSERT_TRUE(p.answer(true));
    double t = s->timer->curTime();
    frames(20);
    EXPECT_EQ(s->timer->curTime(), t) << "stopped between questions";
    p.waitForQuestion(24 * 8);
  }
  ASSERT_EQ(s->step, 2);
  ASSERT_TRUE(s->questionOpen());
  EXPECT_EQ(s->timer->curTime(), 0);
  EXPECT_EQ(s->timer->currentFrame(), 1);
  EXPECT_FALSE(s->isOver());
  frames(24 * 2 + 1);
  EXPECT_EQ(s->timer->curTime(), 2);
  EXPECT_EQ(s->pic->id, 2);
  EXPECT_EQ(s->lensPosition(), *s->magnifier->initPoint) << "the lens went home";
}

// The help box pauses an open question: the pause sign shows and the clock
// stops until it closes. The exit confirmation's no does the same.
TEST_F(PlayTest, HelpAndTheExitConfirmationPauseTheQuestion) {
  launch(3);
  auto* cover = dynamic_cast<games::frondel::SceneCover*>(scene());
  ASSERT_NE(cover, nullptr);
  toPlayFromCover(1);
  SceneGame* s = play();
  std::vector<std::string> bus;
  for (const std::string& t : {event::GameEvent::PAUSE_GAME, event::GameEvent::RESUME_GAME})
    event::GameEventDispatcher::I()->addEventListener(t, [&bus, t](rt::Event&) { bus.push_back(t); });
  std::string question = s->wordBox->queVO.question;
  frames(30);
  player().tap(s->help_btn->content.get());
  ASSERT_NE(boxOf<games::frondel::BoxHelp>(), nullptr);
  EXPECT_EQ(count("sound_b_click"), 3) << "start, go and help";
  EXPECT_TRUE(s->pause_mc->visible());
  double t = s->timer->curTime();
  frames(24 * 3);
  EXPECT_EQ(s->timer->curTime(), t);
  tapObject(boxOf<games::frondel::BoxHelp>()->close_btn.get());
  EXPECT_EQ(box(), nullptr);
  EXPECT_FALSE(s->pause_mc->visible());
  EXPECT_EQ(bus, (std::vector<std::string>{event::GameEvent::PAUSE_GAME, event::GameEvent::RESUME_GAME}));
  frames(24 * 2);
  EXPECT_GT(s->timer->curTime(), t);
  EXPECT_EQ(s->wordBox->queVO.question, question);
  EXPECT_TRUE(manager::GameManager::I()->canClick);
  // The exit confirmation: no carries on.
  tapObject(rt::host::ScriptRunner::findVisible(stage(), "back_btn"));
  ASSERT_NE(box(), nullptr);
  EXPECT_TRUE(s->pause_mc->visible());
  t = s->timer->curTime();
  frames(48);
  EXPECT_EQ(s->timer->curTime(), t);
  tapObject(rt::host::ScriptRunner::findVisible(stage(), "no_btn"));
  EXPECT_FALSE(s->pause_mc->visible());
  frames(48);
  EXPECT_GT(s->timer->curTime(), t);
  ASSERT_TRUE(player().answer(true));
  EXPECT_EQ(GameSingleton::I()->gameScore, 10);
}

// Every question places its four numbers afresh on the copy, never on the
// plain picture; a second play reuses the level's two pictures and the numbers.
TEST_F(PlayTest, EveryQuestionPlacesItsNumbersAgainAndAReplayReusesThePools) {
  toPlay(27, 1);
  SceneGame* s = play();
  Player p = player();
  std::set<Picture*> level1 = {s->pic.get(), s->map.get()};
  std::set<WordItem*> items;
  std::vector<rt::Point> before;
  for (auto& i : s->map->itemList) before.push_back(i->position());
  for (int q = 0; q < 2; ++q) {
    ASSERT_TRUE(p.answer(true));
    p.waitForQuestion();
    std::vector<rt::Point> now;
    std::set<WordItem*> distinct;
    for (auto& i : s->map->itemList) {
      now.push_back(i->position());
      distinct.insert(i.get());
      items.insert(i.get());
      EXPECT_EQ(i->parent(), s->map->content.get());
    }
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_NE(now, before) << "placed again";
    before = now;
    EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<WordItem>()), 0u);
    for (int i = 0; i < s->pic->content->numChildren(); ++i)
      EXPECT_EQ(dynamic_cast<WordItem*>(display::ui::UIGameBase::selfOf(s->pic->content->getChildAt(i))), nullptr);
  }
  EXPECT_EQ(items.size(), 4u) << "the same four numbers, back from the pool each time";
  // Lose quickly, go back to the cover and play again.
  s->timer->setCurTime(119);
  for (int i = 0; i < 24 * 5 && !box(); ++i) frames(1);
  ASSERT_NE(boxOf<games::frondel::BoxLose>(), nullptr);
  tapObject(boxOf<games::frondel::BoxLose>()->cover_btn->content.get());
  EXPECT_EQ(utils::GameObjectPoor2::size(utils::classOf<Picture>(), rt::Value(1)), 2u);
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<WordItem>()), 4u);
  toPlayFromCover(2);
  s = play();
  EXPECT_EQ((std::set<Picture*>{s->pic.get(), s->map.get()}), level1);
  std::set<WordItem*> replay;
  for (auto& i : s->map->itemList) replay.insert(i.get());
  EXPECT_EQ(replay, items);
  EXPECT_TRUE(s->pic->itemList.empty());
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<WordItem>()), 0u);
}

// Leaving from the cover, the difficulty box, a question with the lens held
// and effects running, the help box, the level banner and each result box
// leaves no object, timer, tween or sound of the game; the next launch is clean.
TEST_F(PlayTest, LeavingFromEveryScreenLeavesNothingBehind) {
  int before = liveBaseline();
  auto leave = [&](const char* where) {
    SCOPED_TRACE(where);
    host->end();
    EXPECT_FALSE(GameSingleton::exists());
    expectAllGone(before);
    expectNothingRuns();
  };
  launch(1);
  frames(5);
  leave("cover");

  launch(2);
  tapObject(dynamic_cast<games::frondel::SceneCover*>(scene())->start_btn->content.get());
  ASSERT_NE(box(), nullptr);
  leave("difficulty box");

  toPlay(3, 2);
  Player p = player();
  SceneGame* s = play();
  ASSERT_TRUE(p.answer(false));
  rt::Point from = p.onStage(s, s->lensPosition());
  stage().pointerDown(from.x, from.y);
  frames(1);
  stage().pointerMove(from.x + 30, from.y + 20);
  frames(1);
  ASSERT_TRUE(s->magnifier->dragging());
  leave("a question, the lens held, effects running");

  toPlay(4, 1);
  p.tap(play()->help_btn->content.get());
  ASSERT_NE(boxOf<games::frondel::BoxHelp>(), nullptr);
  leave("help box");

  toPlay(5, 1);
  for (int q = 0; q < 3; ++q) {
    ASSERT_TRUE(p.answer(true));
    if (q < 2) p.waitForQuestion();
  }
  frames(24 * 2 + 12);
  ASSERT_EQ(count("frd.s_pass_level"), 1) << "the banner runs";
  leave("level banner");

  toPlay(6, 1);
  play()->timer->setCurTime(119);
  for (int i = 0; i < 24 * 5 && !box(); ++i) frames(1);
  ASSERT_NE(boxOf<games::frondel::BoxLose>(), nullptr);
  leave("lose box");

  toPlay(7, 1);
  s = play();
  for (int level = 1; level <= 5; ++level)
    for (int q = 0; q < 3; ++q) {
      ASSERT_TRUE(p.answer(true));
      p.waitForQuestion(24 * 8);
    }
  ASSERT_NE(boxOf<games::frondel::BoxWin>(), nullptr);
  leave("win box");
  EXPECT_EQ(host->count("隐藏分享按钮"), 0);
}

}  // namespace frdtest
