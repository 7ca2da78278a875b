// The sentence bridge in a stub host on the real question library: the
// cover's start, the count-in, plays to the result with every sentence right
// and with a wrong order first, the walk, pause and resume, and leaving.
#include "Play.h"
#include "PlinketTest.h"
#include "framework/Framework.h"
#include "games/plinket/Kva_plinket.h"
#include "games/plinket/SceneCover.h"
#include "games/plinket/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"
#include "games/wordkit/UnitReader.h"

namespace plktest {

using namespace framework;
using games::wordkit::SoundPlayer;

class PlayTest : public PlinketTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  SceneGame* play() { return playScene(); }
  games::plinket::SceneEnd* end() { return dynamic_cast<games::plinket::SceneEnd*>(scene()); }
  games::plinket::SceneCover* cover() { return dynamic_cast<games::plinket::SceneCover*>(scene()); }

  // Launches with seeds from `seed` on until the cover draws `unit`
  // ("g2u2t1"; "" takes the first), starts it and runs the count-in.
  void toPlay(std::uint64_t seed, const std::string& unit = "") {
    for (;; ++seed) {
      runtime.seed(seed);
      host->launch(rt::make<games::plinket::Kva_plinket>());
      ASSERT_NE(cover(), nullptr);
      if (unit.empty() || cover()->unit().unitFile.find("/" + unit + ".txt") != std::string::npos) break;
      host->end();
      ASSERT_LT(seed, 200u);
    }
    tapObject(cover()->start_btn->content.get());
    for (int i = 0; i < 10 && !play(); ++i) frames(1);
    ASSERT_NE(play(), nullptr);
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    EXPECT_EQ(count("plk.s_bg"), 1);  // heard during the count-in
    for (int i = 0; i < 200 && !placing(play()); ++i) frames(1);
    ASSERT_TRUE(placing(play()));
  }
  // Plays every sentence; each one first in a wrong order when wrongFirst.
  void playAll(Referee& referee, Player& player, bool wrongFirst) {
    while (play()) {
      SceneGame* s = play();
      int step = s->step;
      if (wrongFirst) {
        player.fill(s, true);
        player.waitForPlacing();
        ASSERT_TRUE(play());
        ASSERT_EQ(play()->step, step) << "the same sentence comes again";
      }
      player.fill(play(), false);
      player.waitForPlacing();
      if (!play()) break;
      ASSERT_EQ(play()->step, step + 1);
    }
    for (auto& f : referee.faults) ADD_FAILURE() << f;
  }
  void toEnd() {
    for (int i = 0; i < 24 * 5 && !end(); ++i) frames(1);
    ASSERT_NE(end(), nullptr);
  }
};

// A unit of 9 sentences, each right at once: 9 crossings, the last from left to right.
TEST_F(PlayTest, EverySentenceRightPlaysTheUnitToAWin) {
  toPlay(1, "g2u2t1");
  auto& g = *GameSingleton::I();
  ASSERT_EQ(g.wordList.size(), 9u);
  SceneGame* s = play();
  EXPECT_EQ(s->sentences, 9);
  EXPECT_EQ(s->hp->value(), 0);
  EXPECT_EQ(s->radishs1->value(), 0);
  EXPECT_EQ(s->radishs2->value(), s->radishs2->maxHp());
  Referee referee;
  Player player(stage(), [this](int n) { frames(n); });
  int total = 0;
  for (auto& vo : g.wordList) total += 10 * static_cast<int>(vo->wordList.size());
  playAll(referee, player, false);
  EXPECT_EQ(referee.crossings, 9);
  EXPECT_EQ(referee.falls, 0);
  EXPECT_EQ(g.gameScore, total);
  EXPECT_TRUE(g.win);
  EXPECT_EQ(count("plk.s_stand"), 5);
  EXPECT_EQ(count("plk.s_right"), 4);
  EXPECT_EQ(count("plk.s_out"), 0);
  // Every sentence's recording was heard.
  for (auto& vo : g.wordList) EXPECT_EQ(count(vo->soundUrl), 1) << vo->soundUrl;
  toEnd();
  EXPECT_EQ(end()->uiScore->score, total);
  EXPECT_EQ(count("sound_b_win"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), total);
  EXPECT_FALSE(SoundPlayer::exists());
  RecordProperty("score", total);
}

// A unit of 11 sentences plays 10; each is first laid in a wrong order, Dudu
// falls, and the same sentence comes again; the score ends lower.
TEST_F(PlayTest, AWrongOrderFirstFallsAgainAndAgainAndEndsLower) {
  toPlay(1, "g2u1t1");
  auto& g = *GameSingleton::I();
  ASSERT_EQ(g.wordList.size(), 11u);
  EXPECT_EQ(play()->sentences, 10);
  int allRight = 0;
  for (int i = 0; i < 10; ++i)
    allRight += 10 * static_cast<int>(g.wordList[static_cast<std::size_t>(i)]->wordList.size());
  Referee referee;
  Player player(stage(), [this](int n) { frames(n); });
  playAll(referee, player, true);
  EXPECT_EQ(referee.falls, 10);
  EXPECT_EQ(referee.crossings, 10);
  EXPECT_EQ(g.gameScore, referee.expected);
  EXPECT_LT(g.gameScore, allRight);
  EXPECT_GT(g.gameScore, 0);
  toEnd();
  EXPECT_EQ(end()->uiScore->score, g.gameScore);
  EXPECT_EQ(count("sound_b_win"), 1);  // the game cannot be lost
  EXPECT_EQ(host->requests.back().second.toInt(), g.gameScore);
  RecordProperty("score", g.gameScore);
  RecordProperty("all_right", allRight);
}

TEST_F(PlayTest, TheWalkFollowsTheRecordingAndFallsAtTheFirstWrongWordInItsDirection) {
  toPlay(4);
  SceneGame* s = play();
  Player player(stage(), [this](int n) { frames(n); });
  auto& g = *GameSingleton::I();
  std::vector<std::string> words = s->sentence()->wordList;
  std::vector<std::string> wrong = orderFor(words, true);
  int expect = SceneGame::wrongIndex(wrong, words, true);
  ASSERT_GE(expect, 0);

  // Sentence 1, wrong: the recording plays, clouds are locked, Dudu waits.
  player.fill(s, true);
  ASSERT_TRUE(s->allFilled());
  EXPECT_FALSE(g.canDrag);
  EXPECT_EQ(SoundPlayer::I()->url, s->sentence()->soundUrl);
  EXPECT_EQ(s->dudu->status(), "stop");
  Cloud* locked = s->cloudList.front().get();
  rt::Point at = stageOf(*locked);
  stage().pointerDown(at.x, at.y);
  stage().pointerMove(at.x + 100, at.y - 100);
  stage().pointerUp(at.x + 100, at.y - 100);
  EXPECT_EQ(stageOf(*locked).x, at.x) << "no cloud moves once every bridge is full";
  for (int i = 0; i < 24 * 10 && s->dudu->status() == "stop"; ++i) frames(1);
  ASSERT_EQ(s->dudu->status(), "run");
  EXPECT_FALSE(SoundPlayer::I()->sc) << "the walk starts at the recording's end";
  EXPECT_EQ(s->dudu->wrongStep(), expect);
  double x = s->dudu->x();
  frames(1);
  EXPECT_EQ(s->dudu->x(), x + 15);
  for (int i = 0; i < 24 * 5 && s->dudu->status() == "run"; ++i) frames(1);
  ASSERT_EQ(s->dudu->status(), "drop");
  Bridge* b = s->bridgeList[static_cast<std::size_t>(expect)].get();
  EXPECT_EQ(s->dudu->x(), b->x());
  EXPECT_FALSE(b->visible());
  EXPECT_FALSE(b->cloud->visible());
  EXPECT_EQ(s->dudu->scaleX(), 1);
  // The fall plays out, then the same sentence is laid out again from the left.
  auto sentence = s->sentence();
  for (int i = 0; i < 24 * 3 && s->dudu->status() == "drop"; ++i) frames(1);
  EXPECT_EQ(s->sentence(), sentence);
  EXPECT_EQ(s->step, 1);
  EXPECT_EQ(s->dudu->status(), "stop");
  EXPECT_EQ(s->dudu->x(), 160);
  EXPECT_TRUE(placing(s));
  for (auto& c : s->cloudList) EXPECT_TRUE(c->visible() && !c->bridge);
  for (auto& br : s->bridgeList) EXPECT_TRUE(br->visible() && !br->cloud);
  EXPECT_EQ(g.gameScore, 0) << "a fall at 0 stays at 0";

  // Right this time: Dudu walks 160 to 900 and faces back.
  player.fill(s, false);
  for (int i = 0; i < 24 * 10 && s->dudu->status() != "stop2"; ++i) frames(1);
  EXPECT_EQ(s->dudu->status(), "stop2");
  EXPECT_EQ(s->dudu->x(), 900);
  EXPECT_EQ(s->dudu->scaleX(), -1);
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  player.waitForPlacing();
  ASSERT_EQ(s->step, 2);

  // Sentence 2 is walked from the right, and falls at the highest wrong index.
  words = s->sentence()->wordList;
  wrong = orderFor(words, true);
  expect = SceneGame::wrongIndex(wrong, words, false);
  EXPECT_EQ(s->dudu->x(), 900);
  player.fill(s, true);
  for (int i = 0; i < 24 * 10 && s->dudu->status() == "stop2"; ++i) frames(1);
  ASSERT_EQ(s->dudu->status(), "run2");
  EXPECT_EQ(s->dudu->wrongStep(), expect);
  for (int i = 0; i < 24 * 5 && s->dudu->status() == "run2"; ++i) frames(1);
  ASSERT_EQ(s->dudu->status(), "drop2");
  EXPECT_EQ(s->dudu->scaleX(), -1);
  EXPECT_EQ(s->dudu->x(), s->bridgeList[static_cast<std::size_t>(expect)]->x());
  player.waitForPlacing();
  EXPECT_EQ(s->step, 2);
  EXPECT_EQ(s->dudu->x(), 900);
  EXPECT_EQ(s->dudu->status(), "stop2");
}

TEST_F(PlayTest, PauseHoldsTheRecordingAndTheWalkAndResumeGoesOn) {
  toPlay(6);
  SceneGame* s = play();
  Player player(stage(), [this](int n) { frames(n); });
  player.fill(s, false);
  ASSERT_TRUE(SoundPlayer::I()->sc);
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  EXPECT_TRUE(SoundPlayer::I()->paused());
  frames(24 * 8);
  EXPECT_EQ(s->dudu->status(), "stop") << "the recording holds, so does the walk";
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  for (int i = 0; i < 24 * 10 && s->dudu->status() == "stop"; ++i) frames(1);
  ASSERT_EQ(s->dudu->status(), "run");
  frames(3);
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  double x = s->dudu->x();
  rt::MovieClip* a = s->dudu->st_mc();
  int f = a->currentFrame();
  frames(24);
  EXPECT_EQ(s->dudu->x(), x);
  EXPECT_EQ(a->currentFrame(), f);
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  frames(1);
  EXPECT_EQ(s->dudu->x(), x + 15);
  EXPECT_TRUE(a->isPlaying());
}

// Leaving from the cover, from play and from the end scene leaves nothing of the game.
TEST_F(PlayTest, LeavingFromEachSceneEndsEveryPieceAndASecondLaunchStartsClean) {
  int before = liveBaseline();
  for (const char* where : {"cover", "play", "end"}) {
    SCOPED_TRACE(where);
    if (std::string(where) == "cover") {
      host->launch(rt::make<games::plinket::Kva_plinket>());
      ASSERT_NE(cover(), nullptr);
    } else {
      toPlay(8);
      Player player(stage(), [this](int n) { frames(n); });
      player.fill(play(), false);
      for (int i = 0; i < 24 * 10 && play()->dudu->status() == "stop"; ++i) frames(1);
      ASSERT_EQ(play()->dudu->status(), "run");
      if (std::string(where) == "end") {
        GameSingleton::I()->gameScore = 40;
        manager::GameController::I()->showScene<games::plinket::SceneEnd>();
        ASSERT_NE(end(), nullptr);
      }
    }
    host->end();
    EXPECT_FALSE(SoundPlayer::exists());
    EXPECT_FALSE(GameSingleton::exists());
    bool bgStopped = std::string(where) == "cover";
    for (const std::string& line : audio.log()) bgStopped |= line.rfind("stop plk.s_bg", 0) == 0;
    EXPECT_TRUE(bgStopped);
    expectAllGone(before);
    audio.clearLog();
  }
  // A new launch: score 0, input closed for the count-in, every row at its start.
  toPlay(9);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->step, 1);
  EXPECT_EQ(play()->radishs2->value(), play()->radishs2->maxHp());
}

}  // namespace plktest
