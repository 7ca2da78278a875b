// The fish shooting in a stub host on the real question library: the cover's
// start, the count-in, play to the result by aiming at the asked fish, a play
// in which every shot misses, and the rules of a running play scene.
#include "Play.h"
#include "SkarnowTest.h"
#include "framework/Framework.h"
#include "games/skarnow/EffectQue.h"
#include "games/skarnow/Kva_skarnow.h"
#include "games/skarnow/SceneCover.h"
#include "games/skarnow/SceneEnd.h"
#include "games/skarnow/ShowFishVO.h"
#include "games/wordkit/SoundPlayer.h"

namespace skntest {

using namespace framework;
using games::skarnow::Bullet;
using games::skarnow::ShowFishVO;

class PlayTest : public SkarnowTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  SceneGame* play() { return dynamic_cast<SceneGame*>(scene()); }
  games::skarnow::SceneEnd* end() { return dynamic_cast<games::skarnow::SceneEnd*>(scene()); }
  // Launches the game, starts the cover and runs the count-in.
  void toPlay(std::uint64_t seed) {
    runtime.seed(seed);
    host->launch(rt::make<games::skarnow::Kva_skarnow>());
    auto* cover = dynamic_cast<games::skarnow::SceneCover*>(scene());
    ASSERT_NE(cover, nullptr);
    tapObject(cover->start_btn->content.get());
    for (int i = 0; i < 10 && !play(); ++i) frames(1);
    ASSERT_NE(play(), nullptr);
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    EXPECT_EQ(count("skn.s_bg"), 1);  // heard during the count-in
    for (int i = 0; i < 200 && !play()->playing(); ++i) frames(1);
    ASSERT_TRUE(play()->playing());
    EXPECT_TRUE(manager::GameManager::I()->canClick);
  }
  // A crafted wave, sent as the wave maker sends its own.
  void wave(std::vector<std::pair<int, rt::Point>> fish) {
    rt::Value list = rt::Value::list();
    for (auto& [kind, p] : fish) list.push(rt::Value(rt::make<ShowFishVO>(kind, p, 4)));
    event::GameEventDispatcher::send(GameSingleton::SHOW_FISH, list);
  }
  void hit(Fish* f, int power) {
    auto b = GameSingleton::I()->getBullet();
    b->setPosition({0, 0});
    b->init(power, 0);
    b->dispose();
    rt::Value d = rt::Value::map();
    d.set("fish", rt::Value(rt::Ref<Fish>(f)));
    d.set("bullet", rt::Value(b));
    event::GameEventDispatcher::send(GameSingleton::ATTACK_FISH, d);
  }
  void toEnd() {
    for (int i = 0; i < 24 * 200 && !end(); ++i) frames(1);
    ASSERT_NE(end(), nullptr);
  }
};

TEST_F(PlayTest, AimingAtTheAskedFishPlaysToAWin) {
  toPlay(7);
  auto& g = *GameSingleton::I();
  ASSERT_FALSE(g.wordList.empty());
  // The first word of the unit file is asked as the count-in ends, with its recording.
  EXPECT_EQ(play()->queVO, g.wordList.front());
  EXPECT_EQ(games::wordkit::SoundPlayer::I()->url, g.wordList.front()->englishSoundUrl);
  EXPECT_EQ(Fish::list.size(), 1u);  // the first wave: one kind 1 fish
  Referee referee;
  Player player(stage(), [this](int n) { frames(n); });
  while (play() && !play()->isOver)
    if (!player.shoot()) frames(6);
  ASSERT_NE(play(), nullptr);
  EXPECT_TRUE(g.win);
  EXPECT_GE(play()->timer->curTime(), 120);
  EXPECT_LT(play()->hp->curTime(), 100);
  EXPECT_TRUE(Fish::list.empty());  // time-up sends every fish to smoke
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GE(referee.asked, 3);
  EXPECT_GT(referee.kills + referee.hurts, 0);
  EXPECT_GE(count("skn.s_right"), referee.asked);
  EXPECT_EQ(count("skn.s_shoot"), player.shots);
  int score = g.gameScore;
  EXPECT_GT(score, 0);
  RecordProperty("score", score);
  RecordProperty("shots", player.shots);
  RecordProperty("asked", referee.asked);
  toEnd();
  EXPECT_EQ(end()->uiScore->score, score);
  EXPECT_EQ(count("sound_b_win"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), score);
  EXPECT_FALSE(games::wordkit::SoundPlayer::exists());
  EXPECT_TRUE(Fish::list.empty());
  EXPECT_TRUE(Bullet::list.empty());
}

TEST_F(PlayTest, EveryShotMissingLosesWithScoreZero) {
  toPlay(11);
  Referee referee;
  Player player(stage(), [this](int n) { frames(n); });
  while (play() && !play()->isOver) {
    player.miss();
    frames(20);
  }
  ASSERT_NE(play(), nullptr);
  EXPECT_GT(player.shots, 5);
  EXPECT_EQ(referee.hurts + referee.kills + referee.asked, 0);
  auto& g = *GameSingleton::I();
  EXPECT_FALSE(g.win);
  EXPECT_EQ(g.gameScore, 0);
  EXPECT_EQ(play()->hp->curTime(), 100);
  EXPECT_LT(play()->timer->curTime(), 120);
  EXPECT_EQ(count("skn.s_be_kill"), 1);
  // Fish swim on for the three seconds; their escapes no longer count.
  std::size_t swimming = Fish::list.size();
  int hurts = count("skn.s_be_hurt");
  frames(24);
  EXPECT_EQ(count("skn.s_be_hurt"), hurts);
  EXPECT_EQ(Fish::list.size() <= swimming, true);
  toEnd();
  EXPECT_EQ(count("sound_b_lose"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), 0);
}

TEST_F(PlayTest, ScoresAndLimitsOfARunningPlay) {
  toPlay(3);
  SceneGame* s = play();
  s->fishCreator->destory();
  for (auto it = Fish::list.rbegin(); it != Fish::list.rend();) (*it++)->dispose();  // only crafted fish from here on
  ASSERT_TRUE(Fish::list.empty());
  auto& g = *GameSingleton::I();
  auto y = [](int i) { return rt::Point{600, 160.0 + 60 * i}; };

  // Seven on screen: a wave of three launches only its first (kind 3); with eight, none.
  wave({{1, y(0)}, {1, y(1)}, {1, y(2)}, {1, y(3)}, {1, y(4)}, {1, y(5)}, {1, y(6)}});
  ASSERT_EQ(Fish::list.size(), 7u);
  wave({{3, y(0)}, {2, y(1)}, {1, y(2)}});
  ASSERT_EQ(Fish::list.size(), 8u);
  EXPECT_EQ(Fish::list.back()->id, 3);
  wave({{1, y(0)}});
  EXPECT_EQ(Fish::list.size(), 8u);

  // Power 60 leaves a kind 1 fish with 10 and pushes it back 60 px in 0.5 s.
  Fish* f = Fish::list.front().get();
  double x0 = f->x();
  hit(f, 60);
  EXPECT_EQ(f->hp, 10);
  EXPECT_EQ(f->status(), 2);
  frames(11);
  EXPECT_EQ(f->status(), 2);
  frames(1);  // the push-back ends after 0.5 s, and the fish swims on in that frame
  EXPECT_EQ(f->status(), 1);
  EXPECT_NEAR(f->x(), x0 + 60 - f->speed, 1e-6);
  EXPECT_EQ(g.gameScore, 0);

  // A kind 3 fish needs two full hits and scores only its own 30.
  Fish* big = Fish::list.back().get();
  if (big->wordVO == s->queVO) big->wordVO = nullptr;
  hit(big, 100);
  EXPECT_EQ(big->hp, 80);
  hit(big, 100);
  EXPECT_EQ(big->status(), 3);
  EXPECT_EQ(g.gameScore, 30);
  EXPECT_EQ(Fish::list.size(), 7u);

  // The asked fish with five on screen scores 500 and clears them all.
  while (Fish::list.size() > 5) Fish::list.back()->dispose();
  Fish::list[2]->wordVO = s->queVO;
  hit(Fish::list[2].get(), 100);
  EXPECT_EQ(g.gameScore, 530);
  EXPECT_TRUE(Fish::list.empty());
  EXPECT_EQ(s->queVO, nullptr);
  // A fish launched in the next second may carry any word and is no asked fish.
  wave({{1, y(0)}});
  hit(Fish::list.front().get(), 100);
  EXPECT_EQ(g.gameScore, 540);
  frames(25);  // the next word after 1000 ms
  EXPECT_NE(s->queVO, nullptr);
  EXPECT_EQ(s->queVO, g.wordList[1]);

  // Four kind 3 escapes fill the gauge (90 to 100, not 120) and lose the play.
  for (int i = 0; i < 3; ++i) event::GameEventDispatcher::send(GameSingleton::ATTACK_DUDU, rt::Value(30));
  EXPECT_EQ(s->hp->curTime(), 90);
  EXPECT_FALSE(s->isOver);
  event::GameEventDispatcher::send(GameSingleton::ATTACK_DUDU, rt::Value(30));
  EXPECT_EQ(s->hp->curTime(), 100);
  EXPECT_TRUE(s->isOver);
  EXPECT_FALSE(g.win);
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  // After the end, hits, escapes and waves change nothing.
  wave({{1, y(0)}});
  EXPECT_TRUE(Fish::list.empty());
  event::GameEventDispatcher::send(GameSingleton::ATTACK_DUDU, rt::Value(30));
  EXPECT_EQ(count("skn.s_be_kill"), 1);
  EXPECT_EQ(g.gameScore, 540);
}

TEST_F(PlayTest, PauseFreezesThePlayAndResumeGoesOn) {
  toPlay(5);
  SceneGame* s = play();
  frames(30);
  ASSERT_FALSE(Fish::list.empty());
  Fish* f = Fish::list.front().get();
  double x = f->x();
  unsigned ticks = s->timer->ticks();
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  EXPECT_TRUE(GameSingleton::I()->pause);
  frames(200);
  EXPECT_EQ(f->x(), x);
  EXPECT_EQ(s->timer->ticks(), ticks);
  EXPECT_EQ(s->fishCreator->count, 2);  // no wave while paused
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  EXPECT_FALSE(GameSingleton::I()->pause);
  frames(1);
  EXPECT_LT(f->x(), x);
  EXPECT_GT(s->timer->ticks(), ticks);
}

TEST_F(PlayTest, TimeUpWhileTheNextWordWaitsAsksNoMoreAndSmokesEveryFish) {
  toPlay(13);
  SceneGame* s = play();
  s->fishCreator->destory();
  s->timer->setCurTime(119);
  for (int i = 0; i < 24 && s->timer->ticks() != 23; ++i) frames(1);
  ASSERT_EQ(s->timer->ticks(), 23u);  // the last second of play ends with the next frame
  wave({{1, {600, 200}}, {2, {700, 300}}});
  Fish::list.front()->wordVO = s->queVO;
  hit(Fish::list.front().get(), 100);
  ASSERT_EQ(s->queVO, nullptr);
  int score = GameSingleton::I()->gameScore;
  wave({{1, {600, 200}}, {3, {700, 300}}});
  frames(1);
  EXPECT_TRUE(s->isOver);
  EXPECT_TRUE(GameSingleton::I()->win);
  EXPECT_TRUE(Fish::list.empty());
  frames(24);
  EXPECT_EQ(s->queVO, nullptr);
  EXPECT_EQ(GameSingleton::I()->gameScore, score);
  toEnd();
  EXPECT_EQ(count("sound_b_win"), 1);
}

TEST_F(PlayTest, LeavingDuringPlayEndsEveryPiece) {
  int before = liveBaseline();
  toPlay(17);
  Player player(stage(), [this](int n) { frames(n); });
  for (int i = 0; i < 40 && Bullet::list.empty(); ++i) {
    player.miss();
    frames(1);
  }
  ASSERT_FALSE(Fish::list.empty());
  ASSERT_FALSE(Bullet::list.empty());
  host->end();
  EXPECT_TRUE(Fish::list.empty());
  EXPECT_TRUE(Bullet::list.empty());
  EXPECT_FALSE(games::wordkit::SoundPlayer::exists());
  EXPECT_FALSE(GameSingleton::exists());
  bool bgStopped = false;
  for (const std::string& line : audio.log()) bgStopped |= line.rfind("stop skn.s_bg", 0) == 0;
  EXPECT_TRUE(bgStopped) << testing::PrintToString(audio.log());
  expectAllGone(before);
}

}  // namespace skntest
