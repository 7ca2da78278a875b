// The bubble-and-cannon game in a stub host: cover, difficulty, count-in, play
// to time-up with right answers and with wrong ones first, the result box
// with its share request and the way back to the cover, and the rules of a
// running play (refused taps, time-up mid-shot and mid-wait, pause) and its end.
#include "Play.h"
#include "ZintarTest.h"
#include "framework/Framework.h"
#include "games/zintar/BoxEnd.h"
#include "games/zintar/Kva_zintar.h"
#include "games/zintar/SceneCover.h"
#include "games/zintar/SceneDifficult.h"
#include "testkit/FlyingLabels.h"

namespace znttest {

using namespace framework;
using games::zintar::Bullet;

class PlayTest : public ZintarTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  SceneGame* play() { return playScene(); }
  games::zintar::BoxEnd* box() { return dynamic_cast<games::zintar::BoxEnd*>(manager::BoxManager::I()->box()); }
  Player player() {
    return Player(stage(), [this](int n) { frames(n); });
  }
  // Launches the game, passes the cover and the difficulty scene, and checks the count-in.
  void toPlay(std::uint64_t seed, int difficulty) {
    runtime.seed(seed);
    audio.clearLog();
    overAt = -1;
    host->launch(rt::make<games::zintar::Kva_zintar>());
    event::GameEventDispatcher::I()->addEventListener(event::GameEvent::TIME_OVER, [this](rt::Event&) {
      if (overAt < 0) overAt = runtime.now();
    });
    auto* cover = dynamic_cast<games::zintar::SceneCover*>(scene());
    ASSERT_NE(cover, nullptr);
    tapObject(cover->start_btn->content.get());
    auto* diff = dynamic_cast<games::zintar::SceneDifficult*>(scene());
    ASSERT_NE(diff, nullptr);
    tapObject(diff->btnList[static_cast<std::size_t>(difficulty - 1)]->content.get());
    ASSERT_NE(play(), nullptr);
    SceneGame* s = play();
    EXPECT_EQ(count("znt.s_bg"), 1);
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    // Before the count-in ends the box is empty and the bubbles take no taps.
    frames(10);
    EXPECT_EQ(s->queBox->que_txt->text(), "");
    for (auto& t : s->queBox->ansTxtList) EXPECT_EQ(t->text(), "");
    player().tap(s->bubbleList[0].get());
    EXPECT_EQ(s->bubbleList[0]->status(), 1);
    EXPECT_EQ(s->cannon->status(), 1);
    EXPECT_EQ(s->timer->curTime(), 120);
    for (int i = 0; i < 24 * 5 && !s->playing(); ++i) frames(1);
    ASSERT_TRUE(s->playing());
    EXPECT_TRUE(manager::GameManager::I()->canClick);
    EXPECT_TRUE(s->canShoot);
    EXPECT_EQ(count("znt.s_next"), 1);
    EXPECT_NE(s->queBox->que_txt->text(), "");
  }
  // From time-up: the box 2000 ms later, its share request and the way back to the cover.
  void resultAndBack(int score) {
    rt::Ref<SceneGame> s(play());
    ASSERT_TRUE(s && s->isOver);
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    for (int i = 0; i < 24 * 3 && !this->box(); ++i) frames(1);
    ASSERT_NE(this->box(), nullptr);
    ASSERT_GE(overAt, 0);
    EXPECT_NEAR(static_cast<double>(runtime.now() - overAt), 2000, 42) << "2000 ms after time-up";
    EXPECT_TRUE(GameSingleton::I()->win);
    EXPECT_EQ(s->uiScore->score, score) << "the score shown";
    EXPECT_EQ(count("sound_b_win"), 1);
    bool bgStopped = false;
    for (const std::string& line : audio.log()) bgStopped |= line == "stop znt.s_bg";
    EXPECT_TRUE(bgStopped);
    ASSERT_EQ(host->count("显示分享按钮"), 1);
    EXPECT_EQ(host->requests.back().second.toInt(), score);
    EXPECT_FALSE(manager::GameManager::I()->canClick) << "the gate stays closed: the back button waits";
    tapObject(this->box()->cover_btn->content.get());
    EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
    EXPECT_EQ(host->count("隐藏分享按钮"), 1);
    EXPECT_NE(dynamic_cast<games::zintar::SceneCover*>(scene()), nullptr);
    EXPECT_TRUE(s->isDestored());
  }
  int flyUps() { return static_cast<int>(testkit::scoreLabels(*play()->content).size()); }
  // The value of the newest fly-up label in the scene.
  int lastFlyUp() {
    auto labels = testkit::scoreLabels(*play()->content);
    return labels.empty() ? 0 : static_cast<int>(labels.back()->data().toInt());
  }
  // Calls fn once, just after the scene judged the next arriving shot.
  void afterNextHit(std::function<void()> fn) {
    auto bus = event::GameEventDispatcher::I();
    auto id = std::make_shared<rt::ListenerId>(0);
    *id = bus->addEventListener(
        GameSingleton::HIT_TARGET,
        [fn, id](rt::Event&) {
          if (auto* b = event::GameEventDispatcher::peek()) b->removeEventListener(*id);
          fn();
        },
        false, -100);
  }
  std::int64_t overAt = -1;
};

TEST_F(PlayTest, RightAnswersAllTheWayToTimeUpTheShareAndBackToTheCover) {
  toPlay(7, 3);
  Referee referee;
  Player p = player();
  while (play() && !play()->isOver) ASSERT_TRUE(p.answer(true) || play()->isOver);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GE(referee.rights, 30);
  EXPECT_EQ(referee.wrongs, 0);
  int score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, 30 * referee.rights);
  EXPECT_EQ(count("znt.s_right"), referee.rights);
  // The last tap may come as the time runs out: its shot is not fired.
  EXPECT_GE(count("znt.s_fire"), p.shots - 1);
  EXPECT_LE(count("znt.s_fire"), p.shots);
  EXPECT_EQ(play()->timer->curTime(), 0);
  RecordProperty("score", score);
  resultAndBack(score);
}

TEST_F(PlayTest, WrongAnswersFirstScoreLessAndTheScoreNeverDropsBelowZero) {
  toPlay(11, 2);
  Referee referee;
  Player p = player();
  SceneGame* s = play();
  std::string question = s->queBox->queVO.question;
  // A wrong shot at 0: the score stays 0 but the label shows -10.
  ASSERT_TRUE(p.answer(false));
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(lastFlyUp(), -10);
  EXPECT_EQ(s->queBox->queVO.question, question);
  Bubble* burst = nullptr;
  for (auto& b : s->bubbleList)
    if (b->status() >= 4) burst = b.get();
  ASSERT_NE(burst, nullptr);
  frames(24);
  EXPECT_EQ(burst->status(), 5);
  // The burst bubble takes no more taps; the others still can be chosen.
  p.tap(burst);
  frames(1);
  EXPECT_EQ(s->cannon->status(), 1);
  EXPECT_TRUE(s->canShoot);
  ASSERT_TRUE(p.answer(false));
  ASSERT_TRUE(p.answer(true));
  EXPECT_EQ(GameSingleton::I()->gameScore, 20);
  EXPECT_NE(s->queBox->queVO.question, question);
  for (auto& b : s->bubbleList) EXPECT_EQ(b->status(), 1) << "a new question, every bubble back";
  ASSERT_TRUE(p.answer(true));
  ASSERT_TRUE(p.answer(false));
  EXPECT_EQ(GameSingleton::I()->gameScore, 30);
  EXPECT_EQ(lastFlyUp(), -10);
  // Then the time runs out.
  for (int i = 0; i < 24 * 130 && !s->isOver; ++i) frames(1);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_EQ(referee.rights, 2);
  EXPECT_EQ(referee.wrongs, 3);
  EXPECT_EQ(count("znt.s_right"), 2);
  resultAndBack(30);
}

// While the cannon turns or fires, while a shell flies and during the second
// after a right answer, taps start nothing and are not kept for later.
TEST_F(PlayTest, TapsAreRefusedWhileAShotIsUnderWayAndAfterARightAnswer) {
  toPlay(3, 1);
  SceneGame* s = play();
  Player p = player();
  // The outer bubbles stand off the cannon's line: a real turn.
  Bubble* first = s->bubbleList[0].get();
  Bubble* other = s->bubbleList[3].get();
  p.tap(first);
  ASSERT_EQ(s->cannon->status(), 2);
  EXPECT_EQ(first->status(), 2);
  EXPECT_FALSE(s->canShoot);
  std::vector<int> seen;
  for (int i = 0; i < 40 && (s->cannon->status() != 1 || s->bullet); ++i) {
    p.tap(other);
    EXPECT_EQ(other->status(), 1);
    seen.push_back(s->bullet ? 4 : s->cannon->status());
    frames(1);
  }
  // Turning, firing and a shell in flight were all seen, and no second shot followed.
  for (int phase : {2, 3, 4}) EXPECT_NE(std::find(seen.begin(), seen.end(), phase), seen.end()) << phase;
  EXPECT_EQ(count("znt.s_fire"), 1);
  frames(30);
  EXPECT_EQ(count("znt.s_fire"), 1) << "a refused tap is not kept for later";
  // In the second after a right answer no bubble starts a shot either.
  if (!s->showHB) {
    ASSERT_TRUE(s->canShoot);
    p.tap(findBubble(s, true));
    for (int i = 0; i < 40 && !s->showHB; ++i) frames(1);
  }
  ASSERT_TRUE(s->showHB);
  int fired = count("znt.s_fire");
  for (int i = 0; i < 20 && s->showHB; ++i) {
    for (auto& b : s->bubbleList)
      if (b->status() == 1) p.tap(b.get());
    EXPECT_EQ(s->cannon->status(), 1);
    frames(1);
  }
  for (int i = 0; i < 10 && !s->canShoot; ++i) frames(1);
  EXPECT_TRUE(s->canShoot);
  EXPECT_EQ(count("znt.s_fire"), fired);
}

TEST_F(PlayTest, TimeUpWhileAShellFliesScoresNothingAndTheShellLeaves) {
  toPlay(13, 2);
  SceneGame* s = play();
  Player p = player();
  p.tap(findBubble(s, true));
  for (int i = 0; i < 40 && !s->bullet; ++i) frames(1);
  ASSERT_TRUE(s->bullet);
  // Hold this shell in the air while the last second runs out.
  rt::Ref<Bullet> shell = s->bullet;
  shell->setPause(true);
  s->timer->setCurTime(1);
  for (int i = 0; i < 25 && !s->isOver; ++i) frames(1);
  ASSERT_TRUE(s->isOver);
  Referee referee;
  shell->setPause(false);
  for (int i = 0; i < 24 && s->bullet; ++i) frames(1);
  EXPECT_EQ(referee.late, 1);
  EXPECT_EQ(s->bullet, nullptr);
  EXPECT_EQ(shell->content->parent(), nullptr) << "the late shell left the screen";
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<Bullet>()), 1u);
  for (auto& b : s->bubbleList) EXPECT_LE(b->status(), 2) << "no bubble bursts";
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(count("znt.s_right"), 0);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  resultAndBack(0);
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<Bullet>()), 1u) << "pooled once, not again by the teardown";
}

TEST_F(PlayTest, TimeUpDuringTheWaitAfterARightAnswerShowsNoNewQuestion) {
  toPlay(17, 1);
  SceneGame* s = play();
  // The last second starts as the right answer arrives: it ends before the wait does.
  afterNextHit([s] { s->timer->setCurTime(1); });
  ASSERT_TRUE(player().answer(true));
  ASSERT_TRUE(s->isOver);
  EXPECT_EQ(s->showHB, nullptr);
  EXPECT_EQ(GameSingleton::I()->gameScore, 10);
  std::string question = s->queBox->queVO.question;
  frames(30);
  EXPECT_EQ(s->queBox->queVO.question, question);
  EXPECT_EQ(count("znt.s_next"), 1) << "only the first question's";
  int burst = 0;
  for (auto& b : s->bubbleList) burst += b->status() == 5;
  EXPECT_EQ(burst, 1) << "the right bubble stays burst";
  resultAndBack(10);
}

TEST_F(PlayTest, PauseFreezesTheTurnTheShellTheWaitAndTheClock) {
  toPlay(19, 1);
  SceneGame* s = play();
  Player p = player();
  auto pause = [] { event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME); };
  auto resume = [] { event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME); };
  frames(5);
  // Turning.
  p.tap(s->bubbleList[3].get());
  frames(2);
  ASSERT_EQ(s->cannon->status(), 2);
  pause();
  EXPECT_TRUE(GameSingleton::I()->pause);
  double r = s->cannon->rotation();
  double t = s->timer->curTime();
  frames(72);
  EXPECT_EQ(s->cannon->rotation(), r);
  EXPECT_EQ(s->timer->curTime(), t);
  resume();
  EXPECT_FALSE(GameSingleton::I()->pause);
  // In flight.
  for (int i = 0; i < 40 && !s->bullet; ++i) frames(1);
  ASSERT_TRUE(s->bullet);
  frames(1);
  pause();
  rt::Point b = s->bullet->position();
  frames(48);
  EXPECT_EQ(s->bullet->position().x, b.x);
  EXPECT_EQ(s->bullet->position().y, b.y);
  resume();
  for (int i = 0; i < 24 && s->bullet; ++i) frames(1);
  EXPECT_FALSE(s->bullet);
  // Waiting for the next question after a right answer.
  for (int i = 0; i < 48 && !(s->canShoot && s->cannon->status() == 1); ++i) frames(1);
  p.tap(findBubble(s, true));
  for (int i = 0; i < 24 * 3 && !s->showHB; ++i) frames(1);
  ASSERT_TRUE(s->showHB);
  std::string question = s->queBox->queVO.question;
  frames(6);
  pause();
  frames(96);
  EXPECT_TRUE(s->showHB) << "frames while paused do not count";
  EXPECT_EQ(s->queBox->queVO.question, question);
  resume();
  int n = 0;
  for (; n < 48 && s->showHB; ++n) frames(1);
  EXPECT_FALSE(s->showHB);
  EXPECT_NEAR(n, 17, 1) << "the rest of the second";
  EXPECT_NE(s->queBox->queVO.question, question);
  EXPECT_GT(t - s->timer->curTime(), 0) << "the clock went on";
}

// Leaving from the cover, from play with a shot under way and a wait pending,
// and from the result box: nothing of the game stays alive or keeps running,
// and the next launch starts afresh.
TEST_F(PlayTest, LeavingFromEveryScreenLeavesNothingBehind) {
  int before = liveBaseline();
  auto leave = [&](const char* where) {
    SCOPED_TRACE(where);
    host->end();
    EXPECT_FALSE(GameSingleton::exists());
    expectAllGone(before);
    expectNothingRuns();
  };
  host->launch(rt::make<games::zintar::Kva_zintar>());
  frames(5);
  leave("cover");

  toPlay(23, 2);
  SceneGame* s = play();
  Player p = player();
  ASSERT_TRUE(p.answer(true));
  for (int i = 0; i < 24 && !s->canShoot; ++i) frames(1);
  p.tap(findBubble(s, true));
  for (int i = 0; i < 30 && !s->bullet; ++i) frames(1);
  ASSERT_TRUE(s->bullet);
  leave("play, a shell in flight");

  toPlay(29, 1);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0) << "a second launch starts clean";
  play()->timer->setCurTime(1);
  for (int i = 0; i < 24 * 4 && !box(); ++i) frames(1);
  ASSERT_NE(box(), nullptr);
  leave("the result box");
}

}  // namespace znttest
