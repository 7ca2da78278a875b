// The falling-bones game in a stub host: cover, difficulty box, count-in,
// play to time-up with right answers and with wrong ones, the end scene with
// its share request and the way back to the cover; and the rules of a
// running play: which bone an answer hits, the score steps, the spawns, the
// gate before the count-in and after time-up, pause, and leaving.
#include <map>

#include "Play.h"
#include "WobbinTest.h"
#include "framework/Framework.h"
#include "games/wobbin/BoxDifficult.h"
#include "games/wobbin/Kva_wobbin.h"
#include "games/wobbin/SceneCover.h"
#include "games/wobbin/SceneEnd.h"
#include "testkit/FlyingLabels.h"

namespace wbntest {

using namespace framework;
using games::wobbin::QueVO;
using games::wobbin::SceneEnd;

class PlayTest : public WobbinTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  SceneGame* play() { return playScene(); }
  SceneEnd* end() { return dynamic_cast<SceneEnd*>(scene()); }
  Player player() {
    return Player(stage(), [this](int n) { frames(n); });
  }
  // Launches the game, passes the cover and the difficulty box, and checks the count-in.
  void toPlay(std::uint64_t seed, int difficulty) {
    runtime.seed(seed);
    audio.clearLog();
    overAt = -1;
    host->launch(rt::make<games::wobbin::Kva_wobbin>());
    event::GameEventDispatcher::I()->addEventListener(event::GameEvent::TIME_OVER, [this](rt::Event&) {
      if (overAt < 0) overAt = runtime.now();
    });
    auto* cover = dynamic_cast<games::wobbin::SceneCover*>(scene());
    ASSERT_NE(cover, nullptr);
    tapObject(cover->start_btn->content.get());
    auto* box = dynamic_cast<games::wobbin::BoxDifficult*>(manager::BoxManager::I()->box());
    ASSERT_NE(box, nullptr);
    tapObject(box->itemList[static_cast<std::size_t>(difficulty - 1)]->content.get());
    EXPECT_EQ(count("wbn.s_click"), 1);
    tapObject(box->go_btn->content.get());
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(GameSingleton::I()->difficult, difficulty);
    SceneGame* s = play();
    EXPECT_EQ(count("wbn.s_bg"), 1);
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    EXPECT_EQ(s->uiScore->score, 0);
    EXPECT_EQ(s->timer->curTime(), 100);
    // Before the count-in ends no bone falls and the keys are silent.
    frames(10);
    EXPECT_TRUE(Bone::list.empty());
    audio.clearLog();
    player().type("3");
    player().ok();
    EXPECT_EQ(s->calculator->text(), "");
    EXPECT_EQ(count("wbn.s_input"), 0);
    for (int i = 0; i < 24 * 5 && !s->playing(); ++i) frames(1);
    ASSERT_TRUE(s->playing());
    EXPECT_TRUE(manager::GameManager::I()->canClick);
    EXPECT_FALSE(Bone::list.empty()) << "the first spawn comes at once";
    EXPECT_EQ(s->selectedBone, Bone::list.front());
  }
  // From time-up: the end scene 3000 ms later, its share request and the way back to the cover.
  void endAndBack(int score, int rights, int wrongs) {
    ASSERT_TRUE(play() && play()->isOver);
    for (int i = 0; i < 24 * 4 && !end(); ++i) frames(1);
    ASSERT_NE(end(), nullptr);
    ASSERT_GE(overAt, 0);
    EXPECT_NEAR(static_cast<double>(runtime.now() - overAt), 3000, 42) << "3000 ms after time-up";
    EXPECT_TRUE(GameSingleton::I()->win);
    EXPECT_EQ(end()->uiScore->score, score);
    EXPECT_EQ(end()->uiRight->score, rights);
    EXPECT_EQ(end()->uiWrong->score, wrongs);
    EXPECT_EQ(count("sound_b_win"), 1);
    bool bgStopped = false;
    for (const std::string& line : audio.log()) bgStopped |= line == "stop wbn.s_bg";
    EXPECT_TRUE(bgStopped);
    EXPECT_TRUE(Bone::list.empty()) << "the play's bones went back to the pool";
    ASSERT_EQ(host->count("显示分享按钮"), 1);
    EXPECT_EQ(host->requests.back().second.toInt(), score);
    rt::Ref<SceneEnd> e(end());
    tapObject(e->cover_btn->content.get());
    EXPECT_EQ(host->count("隐藏分享按钮"), 1);
    EXPECT_NE(dynamic_cast<games::wobbin::SceneCover*>(scene()), nullptr);
    EXPECT_TRUE(e->isDestored());
    frames(24);
    EXPECT_EQ(host->count("隐藏分享按钮"), 1) << "nothing of the end scene ran again";
  }
  // Takes away the spawned bones, so a test places its own.
  void clearBones() {
    std::vector<rt::Ref<Bone>> all = Bone::list;
    for (auto& b : all) b->dispose();
    play()->selectedBone = nullptr;
  }
  rt::Ref<Bone> place(double x, double y, int answer) {
    rt::Ref<Bone> b = GameSingleton::I()->getBone();
    b->setX(x);
    b->setY(y);
    b->init(QueVO{std::to_string(answer) + " + 0", answer, {}}, play()->range);
    play()->containerBone()->addChild(b->content);
    return b;
  }
  // The value of the newest fly-up label in the scene.
  int lastFlyUp() {
    auto labels = testkit::scoreLabels(*play()->containerFly());
    return labels.empty() ? 0 : static_cast<int>(labels.back()->data().toInt());
  }
  std::int64_t overAt = -1;
};

TEST_F(PlayTest, RightAnswersAllTheWayToTimeUpTheEndSceneAndBackToTheCover) {
  toPlay(7, 3);
  Referee referee;
  Player p = player();
  while (play() && !play()->isOver) p.answer(true);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GE(referee.rights, 18);
  EXPECT_EQ(referee.wrongs, 0);
  const int score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, 30 * referee.rights);
  EXPECT_EQ(GameSingleton::I()->rightCount, referee.rights);
  EXPECT_EQ(count("wbn.s_right"), referee.rights);
  EXPECT_EQ(count("wbn.s_wrong"), 0);
  EXPECT_EQ(play()->timer->curTime(), 0);
  frames(30);
  EXPECT_EQ(play()->uiScore->score, score) << "the score shown";
  RecordProperty("score", score);
  endAndBack(score, referee.rights, 0);
}

TEST_F(PlayTest, WrongAnswersFirstScoreLessAndTheScoreNeverDropsBelowZero) {
  toPlay(11, 2);
  Referee referee;
  Player p = player();
  // A wrong answer at 0: the score stays 0, the label shows -10.
  ASSERT_TRUE(p.answer(false));
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(lastFlyUp(), -10);
  EXPECT_EQ(count("wbn.s_wrong"), 1);
  ASSERT_TRUE(p.answer(true));
  ASSERT_TRUE(p.answer(true));
  ASSERT_TRUE(p.answer(false));
  EXPECT_EQ(GameSingleton::I()->gameScore, 30);
  EXPECT_EQ(lastFlyUp(), -10);
  // Then every bone is missed.
  for (int i = 0; i < 24 * 110 && !play()->isOver; ++i) frames(1);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_EQ(referee.rights, 2);
  EXPECT_EQ(referee.wrongs, 2);
  EXPECT_GT(count("wbn.s_miss"), 10);
  EXPECT_EQ(GameSingleton::I()->rightCount, 2);
  EXPECT_EQ(GameSingleton::I()->wrongCount, 2) << "misses are not counted";
  endAndBack(30, 2, 2);
}

// Several bones carry the same answer: the answer goes to the lowest within
// reach (of equal heights the first placed), then to the next.
TEST_F(PlayTest, AnAnswerHitsTheGlowingBoneAmongBonesWithTheSameAnswer) {
  struct Case {
    const char* what;
    std::vector<double> ys;     // placed in this order, all answering 12
    std::vector<int> hitOrder;  // indexes hit by three answers of 12 (-1: nothing left)
  };
  const Case cases[] = {
      {"lowest first", {100, 300, 200}, {1, 2, 0}},
      {"equal heights: the first placed", {250, 250, 100}, {0, 1, 2}},
      {"one out of reach is never hit", {600, 100, 200}, {2, 1, -1}},
  };
  toPlay(5, 1);
  Player p = player();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearBones();
    std::vector<rt::Ref<Bone>> bones;
    for (double y : c.ys) {
      bones.push_back(place(300, y, 12));
      if (y > play()->range.bUp) bones.back()->setStatus(2);
    }
    for (int expected : c.hitOrder) {
      std::vector<int> before;
      for (auto& b : bones) before.push_back(b->status());
      p.type("12");
      p.ok();
      for (std::size_t i = 0; i < bones.size(); ++i) {
        const int now = bones[i]->status();
        if (static_cast<int>(i) == expected) {
          EXPECT_EQ(now, 4) << "bone " << i << " is hit";
        } else if (before[i] != 4) {
          EXPECT_EQ(now, before[i]) << "bone " << i << " is left alone";
        }
      }
      if (expected < 0) {
        EXPECT_EQ(play()->calculator->text(), "12") << "nothing to answer: the text stays";
      }
      play()->calculator->reset();
    }
  }
}

TEST_F(PlayTest, ScoresMoveInStepsOfTheDifficultyAndStopAtZero) {
  struct Case {
    int difficult, start;
    bool right;
    int score, flyUp;
  };
  const Case cases[] = {
      {1, 0, true, 10, 10},    {2, 0, true, 20, 20},    {3, 40, true, 70, 30}, {1, 20, false, 15, -5},
      {2, 20, false, 10, -10}, {3, 40, false, 25, -15}, {1, 0, false, 0, -5},  {3, 10, false, 0, -15},
  };
  toPlay(9, 1);
  Player p = player();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficult << " from " << c.start
                                    << (c.right ? " right" : " wrong"));
    clearBones();
    rt::Ref<GameSingleton> g = GameSingleton::I();
    g->difficult = c.difficult;
    g->gameScore = c.start;
    const int rights = g->rightCount, wrongs = g->wrongCount;
    rt::Ref<Bone> b = place(320, 200, 34);
    ASSERT_EQ(play()->selectedBone, b);
    p.type(c.right ? "34" : "43");
    p.ok();
    EXPECT_EQ(g->gameScore, c.score);
    EXPECT_EQ(lastFlyUp(), c.flyUp) << "the label shows the change asked for";
    EXPECT_EQ(g->rightCount, rights + (c.right ? 1 : 0));
    EXPECT_EQ(g->wrongCount, wrongs + (c.right ? 0 : 1));
    EXPECT_EQ(b->status(), c.right ? 4 : 3);
    frames(30);
    EXPECT_EQ(play()->uiScore->score, c.score) << "the display counted to the score";
  }
}

// New bones every 4, 5 or 6 s counted in frames: one at a whole x in the
// spawn range, or with a chance of 10 % two at a third and two thirds of the
// width, each at its own height from -150 to -100. Each spawn ends the
// heartbeat that called it and starts the next: one heartbeat lives at a time.
TEST_F(PlayTest, SpawnsComeEveryFourToSixSecondsSometimesTwoAtTheThirds) {
  toPlay(21, 1);
  SceneGame* s = play();
  s->timer->setTotalTime(2000);  // a long play, for many spawns
  s->timer->startTimer();
  const auto& r = s->range;
  EXPECT_EQ(r.bLeft, 200);
  EXPECT_EQ(r.bRight, 500);
  EXPECT_EQ(r.bUp, 520);
  EXPECT_EQ(r.bDown, 690);
  EXPECT_EQ(s->getChildByName("range"), nullptr) << "the placeholder is taken off";
  int spawns = 1, doubles = 0, frame = 0, lastSpawn = 0, interval = 24 * s->spawnSeconds();
  std::map<int, int> seconds{{s->spawnSeconds(), 1}};
  rt::Weak<utils::Heartbeat> hb(s->spawnHB.get());
  while (spawns < 150) {
    frames(1);
    ++frame;
    ASSERT_EQ(rt::live::count<utils::Heartbeat>(), 1) << "one heartbeat at a time";
    if (s->spawnHB.get() == hb.lock().get()) continue;
    EXPECT_FALSE(hb.lock()) << "the heartbeat that called the spawn has ended";
    hb = rt::Weak<utils::Heartbeat>(s->spawnHB.get());
    // The new bones have not stepped yet: every other one has fallen 144 px or more since its spawn.
    std::vector<Bone*> fresh;
    for (auto& b : Bone::list)
      if (b->y() <= -100) fresh.push_back(b.get());
    ++spawns;
    EXPECT_EQ(frame - lastSpawn, interval) << "spawn " << spawns;
    lastSpawn = frame;
    interval = 24 * s->spawnSeconds();
    ++seconds[s->spawnSeconds()];
    ASSERT_GE(fresh.size(), 1u);
    ASSERT_LE(fresh.size(), 2u);
    if (fresh.size() == 2) {
      ++doubles;
      EXPECT_EQ(fresh[0]->spawnX(), static_cast<int>(200 + 300.0 / 3));
      EXPECT_EQ(fresh[1]->spawnX(), static_cast<int>(200 + 600.0 / 3));
    } else {
      EXPECT_GE(fresh[0]->spawnX(), 200);
      EXPECT_LE(fresh[0]->spawnX(), 500);
    }
    for (Bone* b : fresh) {
      const double y0 = b->y();  // its step starts on the next frame
      EXPECT_EQ(y0, std::floor(y0));
      EXPECT_GE(y0, -150);
      EXPECT_LE(y0, -100);
      EXPECT_EQ(b->status(), 1);
    }
  }
  EXPECT_EQ(seconds.size(), 3u);
  for (auto [sec, n] : seconds) {
    EXPECT_GE(sec, 4);
    EXPECT_LE(sec, 6);
    EXPECT_GT(n, 25) << sec << " s";
  }
  EXPECT_GE(doubles, 5);
  EXPECT_LE(doubles, 30);
  EXPECT_LE(Bone::list.size(), 8u) << "bones leave as new ones come";
}

TEST_F(PlayTest, OkWithNoBoneToAnswerKeepsTheTextForTheNextBone) {
  toPlay(13, 1);
  SceneGame* s = play();
  Player p = player();
  clearBones();
  ASSERT_EQ(s->selectedBone, nullptr);
  p.type("007");
  p.ok();
  EXPECT_EQ(s->calculator->text(), "007");
  EXPECT_EQ(GameSingleton::I()->wrongCount + GameSingleton::I()->rightCount, 0);
  rt::Ref<Bone> b = place(300, 100, 7);
  p.ok();
  EXPECT_EQ(b->status(), 4) << "\"007\" answers 7";
  EXPECT_EQ(GameSingleton::I()->rightCount, 1);
  EXPECT_EQ(s->calculator->text(), "");
}

// After time-up the bones keep falling for the 3 s before the end scene: the
// glowing one still glows, nothing can be answered, and bones that fall out
// are missed with their sound; no new bone comes.
TEST_F(PlayTest, AfterTimeUpBonesFallOnUnanswerableAndAreMissed) {
  toPlay(17, 1);
  SceneGame* s = play();
  Player p = player();
  clearBones();
  rt::Ref<Bone> low = place(300, 640, 5), glow = place(300, 400, 6);
  low->setStatus(2);
  ASSERT_EQ(s->selectedBone, glow);
  p.type("6");
  s->timer->setCurTime(1);
  for (int i = 0; i < 30 && !s->isOver; ++i) frames(1);
  ASSERT_TRUE(s->isOver);
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  EXPECT_FALSE(s->spawnHB) << "no more spawns";
  audio.clearLog();
  p.ok();
  p.type("1");
  EXPECT_EQ(played().size(), 0u) << "the keys are silent";
  EXPECT_EQ(glow->status(), 1);
  EXPECT_TRUE(glow->selected());
  EXPECT_EQ(s->calculator->text(), "6");
  const std::size_t n = Bone::list.size();
  frames(24 * 2);
  EXPECT_EQ(Bone::list.size(), n - 1) << "the low bone was missed and went";
  EXPECT_EQ(count("wbn.s_miss"), 1);
  EXPECT_GT(glow->y(), 400 + 60);
  EXPECT_EQ(GameSingleton::I()->rightCount + GameSingleton::I()->wrongCount, 0);
  endAndBack(0, 0, 0);
}

// The exit confirmation pauses everything: bones, fades, a right animation,
// the spawn heartbeat (its frames not counted) and the clock; declining it
// goes on where everything stood.
TEST_F(PlayTest, PauseFreezesBonesFadesTheHeartbeatAndTheClock) {
  toPlay(19, 1);
  SceneGame* s = play();
  Player p = player();
  frames(24);
  rt::Ref<Bone> first = Bone::list.front();
  rt::Ref<Bone> right = place(320, 100, 8), wrong = place(260, 120, 9);
  ASSERT_EQ(s->selectedBone, wrong);
  p.type("1");
  p.ok();
  ASSERT_EQ(wrong->status(), 3);
  p.type("8");
  p.ok();
  ASSERT_EQ(right->status(), 4);
  frames(2);
  // The heartbeat has counted the 26 frames since the first spawn.
  const int toSpawn = 24 * s->spawnSeconds() - 26;
  rt::Weak<utils::Heartbeat> hb(s->spawnHB.get());
  tapObject(manager::GameBoxManager::I()->gameBox->back_btn->content.get());
  ASSERT_NE(manager::BoxManager::I()->box(), nullptr) << "the exit confirmation";
  const double fy = first->y(), ry = right->y(), wa = wrong->alpha(), t = s->timer->curTime();
  const int rf = right->st_mc()->currentFrame();
  const std::size_t n = Bone::list.size();
  frames(24 * 8);
  EXPECT_EQ(first->y(), fy);
  EXPECT_EQ(right->y(), ry);
  EXPECT_EQ(right->st_mc()->currentFrame(), rf);
  EXPECT_EQ(wrong->alpha(), wa);
  EXPECT_EQ(s->timer->curTime(), t);
  EXPECT_EQ(Bone::list.size(), n) << "nothing spawned, nothing left";
  auto* exit = dynamic_cast<display::box::BoxExit*>(manager::BoxManager::I()->box());
  ASSERT_NE(exit, nullptr);
  tapObject(exit->no_btn.get());
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  frames(1);
  EXPECT_EQ(first->y(), fy + 1.5);
  EXPECT_EQ(right->y(), ry + 15);
  int k = 1;
  for (; k < 24 * 7 && hb.lock(); ++k) frames(1);
  EXPECT_EQ(k, toSpawn) << "the heartbeat counted on from where it stopped";
  EXPECT_LT(s->timer->curTime(), t);
}

// Leaving from the cover, the box, play with bones falling, fading and
// dropping, and from the end scene: nothing of the game stays alive or keeps
// running, and the next launch starts afresh.
TEST_F(PlayTest, LeavingFromEveryScreenLeavesNothingBehind) {
  int before = liveBaseline();
  auto leave = [&](const char* where) {
    SCOPED_TRACE(where);
    host->end();
    EXPECT_FALSE(GameSingleton::exists());
    EXPECT_TRUE(Bone::list.empty());
    expectAllGone(before);
    expectNothingRuns();
  };
  host->launch(rt::make<games::wobbin::Kva_wobbin>());
  frames(5);
  leave("cover");

  host->launch(rt::make<games::wobbin::Kva_wobbin>());
  tapObject(dynamic_cast<games::wobbin::SceneCover*>(scene())->start_btn->content.get());
  ASSERT_NE(manager::BoxManager::I()->box(), nullptr);
  leave("difficulty box");

  toPlay(23, 2);
  Player p = player();
  frames(24 * 9);
  ASSERT_GE(Bone::list.size(), 2u);
  ASSERT_TRUE(p.answer(false));
  ASSERT_TRUE(p.answer(true));
  frames(2);
  leave("play, bones falling, fading and dropping");

  toPlay(29, 1);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0) << "a second launch starts clean";
  EXPECT_EQ(play()->timer->curTime(), 100);
  play()->timer->setCurTime(1);
  for (int i = 0; i < 24 * 5 && !end(); ++i) frames(1);
  ASSERT_NE(end(), nullptr);
  leave("the end scene");
}

}  // namespace wbntest
