// The spelling machine in a stub host: the cover's difficulty and start, the
// count-in, plays to the end with right letters only and with wrong letters
// first, the scoring of a running play, pause, and leaving.
#include "Play.h"
#include "VorpleyTest.h"
#include "framework/Framework.h"
#include "games/vorpley/Kva_vorpley.h"
#include "games/vorpley/SceneCover.h"
#include "games/vorpley/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"
#include "rt/io/Files.h"
#include "testkit/FlyingLabels.h"

namespace vrptest {
namespace {

using namespace framework;

class PlayTest : public VorpleyTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  SceneGame* play() { return playScene(); }
  games::vorpley::SceneEnd* end() { return dynamic_cast<games::vorpley::SceneEnd*>(scene()); }
  // Launches the game, picks the difficulty, starts and runs the count-in.
  void toPlay(std::uint64_t seed, int difficult, const std::string& que = "lib2/que/") {
    runtime.seed(seed);
    host->launch(rt::make<games::vorpley::Kva_vorpley>(), que);
    auto* cover = dynamic_cast<games::vorpley::SceneCover*>(scene());
    ASSERT_NE(cover, nullptr);
    tapObject(cover->levels[difficult - 1]->content.get());
    tapObject(cover->start_btn->content.get());
    for (int i = 0; i < 10 && !play(); ++i) frames(1);
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(GameSingleton::I()->difficult, difficult);
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    EXPECT_EQ(count("vrp.s_bg"), 1);  // heard during the count-in
    for (auto& g : play()->groupList) EXPECT_FALSE(g->running());
    for (int i = 0; i < 200 && !play()->started(); ++i) frames(1);
    ASSERT_TRUE(play()->started());
    EXPECT_TRUE(manager::GameManager::I()->canClick);
    for (auto& g : play()->groupList) EXPECT_TRUE(g->running());
  }
  std::string progress() {
    auto* level = dynamic_cast<rt::DisplayObjectContainer*>(play()->getChildByName("level_mc"));
    return dynamic_cast<rt::TextField*>(level->getChildByName("_txt"))->text();
  }
  void select(const std::string& letter) {
    event::GameEventDispatcher::send(GameSingleton::SELECT_LETTER, rt::Value(letter));
  }
  // The score flights standing in the scene, newest last.
  std::vector<int> flights() {
    std::vector<int> out;
    for (auto* f : testkit::scoreLabels(*play()->content)) out.push_back(static_cast<int>(f->data().toInt()));
    return out;
  }
  // Fills every blank of the word on show by its letter, without the columns.
  void spellWord() {
    for (int i = 0; i < 20 && !play()->wordBox->finished(); ++i) select(nextLetter(play()));
  }
  // From a finished word to the start of the next.
  void toNextWord() {
    for (int i = 0; i < 24 * 10 && play() && !manager::GameManager::I()->canClick; ++i) frames(1);
  }
  void toEnd() {
    for (int i = 0; i < 24 * 10 && !end(); ++i) frames(1);
    ASSERT_NE(end(), nullptr);
  }
};

TEST_F(PlayTest, RightLettersOnlyPlayEveryWordToAWin) {
  toPlay(7, 2);
  auto& g = *GameSingleton::I();
  std::size_t unitWords = g.wordList.size();
  ASSERT_GE(unitWords, 8u);
  EXPECT_EQ(play()->totalStep, static_cast<int>(std::min<std::size_t>(unitWords, 10)));
  for (std::size_t i = 1; i < g.wordList.size(); ++i)
    EXPECT_LE(g.wordList[i - 1]->english.size(), g.wordList[i]->english.size()) << "shortest first";
  Referee referee;
  Player player(stage(), [this](int n) { frames(n); });
  std::vector<std::string> shown;
  while (play() && !g.win) {
    if (shown.empty() || shown.back() != progress()) shown.push_back(progress());
    player.pressRight();
  }
  ASSERT_NE(play(), nullptr);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  int total = play()->totalStep;
  EXPECT_EQ(referee.words, total);
  EXPECT_EQ(referee.wrongs, 0);
  EXPECT_EQ(referee.rights, referee.blanks);
  std::vector<std::string> want;
  for (int k = 1; k <= total; ++k) want.push_back(SceneGame::progressText(k, total));
  EXPECT_EQ(shown, want);
  int score = g.gameScore;
  EXPECT_EQ(score, 10 * 2 * referee.blanks);
  EXPECT_EQ(count("vrp.s_right"), referee.rights);
  EXPECT_EQ(count("vrp.s_level"), total);
  int letters = 0;
  for (char c = 'a'; c <= 'z'; ++c) letters += count(std::string("vrp.s_") + c);
  EXPECT_EQ(letters, player.presses);
  // Each finished word is spoken, English first.
  for (int k = 0; k < total; ++k) EXPECT_GE(count(g.wordList[k]->englishSoundUrl), 1) << g.wordList[k]->english;
  RecordProperty("score", score);
  toEnd();
  EXPECT_EQ(end()->uiScore->score, score);
  EXPECT_EQ(count("sound_b_win"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), score);
  EXPECT_FALSE(games::wordkit::SoundPlayer::exists());
}

// The game cannot be lost: wrong letters first only lower the score.
TEST_F(PlayTest, WrongLettersFirstEndWithTheLowerScore) {
  toPlay(7, 3);
  auto& g = *GameSingleton::I();
  Referee referee;
  Player player(stage(), [this](int n) { frames(n); });
  int total = play()->totalStep;
  player.playToEnd(2);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_EQ(referee.words, total);
  EXPECT_EQ(referee.wrongs, 2 * referee.words);
  EXPECT_EQ(count("vrp.s_wrong"), referee.wrongs);
  EXPECT_TRUE(g.win);
  int perfect = 10 * 3 * referee.blanks;
  EXPECT_LT(g.gameScore, perfect);
  // Two wrong letters at the start of the first word cost nothing below 0;
  // each later word's two cost 2 x 15.
  EXPECT_EQ(g.gameScore, perfect - 30 * (referee.words - 1));
  int score = g.gameScore;
  toEnd();
  EXPECT_EQ(end()->uiScore->score, score);
  EXPECT_EQ(count("sound_b_win"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), score);
}

// Scoring through the scene, at each difficulty: a wrong letter costs 5 per
// difficulty (never below 0, though the rising label shows the change), a
// finished word 10 per blank and difficulty, after the machine has run.
TEST_F(PlayTest, ScoresOfWrongLettersAndFinishedWords) {
  for (int d = 1; d <= 3; ++d) {
    SCOPED_TRACE(d);
    toPlay(static_cast<std::uint64_t>(d), d);
    auto& g = *GameSingleton::I();
    std::string right = nextLetter(play());
    std::string wrong = right == "z" ? "y" : "z";
    select(wrong);
    EXPECT_EQ(g.gameScore, 0);
    EXPECT_EQ(flights(), std::vector<int>{-5 * d});
    EXPECT_EQ(count("vrp.s_" + wrong), 1);
    EXPECT_EQ(count("vrp.s_wrong"), 1);
    std::size_t q = play()->wordBox->queVO->queCount();
    spellWord();
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    for (auto& c : play()->groupList) EXPECT_FALSE(c->running());
    EXPECT_EQ(g.gameScore, 0) << "scored when the machine has run";
    for (int i = 0; i < 24 * 10 && g.gameScore == 0; ++i) frames(1);
    EXPECT_EQ(g.gameScore, 10 * d * static_cast<int>(q));
    EXPECT_EQ(flights().back(), g.gameScore);
    frames(24);
    EXPECT_EQ(play()->uiScore->score, g.gameScore) << "counted up within a second";
    toNextWord();
    EXPECT_EQ(play()->step, 2);
    EXPECT_TRUE(manager::GameManager::I()->canClick);
    for (auto& c : play()->groupList) EXPECT_TRUE(c->running()) << "the next word starts at once";
    int before = g.gameScore;
    select(nextLetter(play()) == "z" ? "y" : "z");
    EXPECT_EQ(g.gameScore, before - 5 * d);
    host->end();
    audio.clearLog();
  }
}

TEST_F(PlayTest, AnEightWordUnitPlaysEightAndHyphensNeverStopAWord) {
  rt::io::setRoot(rt::io::Root::Install, VORPLEY_FIXTURES "/marks");
  toPlay(21, 3, "que/");
  auto& g = *GameSingleton::I();
  ASSERT_EQ(g.wordList.size(), 8u);
  EXPECT_EQ(play()->totalStep, 8);
  EXPECT_EQ(progress(), "01/8");
  Referee referee;
  Player player(stage(), [this](int n) { frames(n); });
  std::vector<std::string> shown;
  while (play() && !g.win) {
    if (shown.empty() || shown.back() != progress()) shown.push_back(progress());
    // A hyphen or an apostrophe is never a blank, so the next letter is always on a button.
    std::string next = nextLetter(play());
    if (!next.empty()) {
      EXPECT_TRUE(games::vorpley::QueVO::isLetter(next)) << next;
    }
    player.pressRight();
  }
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_EQ(referee.words, 8);
  EXPECT_EQ(shown.back(), "08/8");
  EXPECT_EQ(shown.size(), 8u);
  // The unit has no recordings: every word went through in silence.
  for (auto& s : played()) EXPECT_EQ(s.find(".mp3"), std::string::npos) << s;
  toEnd();
}

// A word with no letter to blank (only marks) needs no press: the machine
// takes it at once, it scores nothing, and the next word is played.
TEST_F(PlayTest, AWordWithoutLettersGoesStraightToTheMachine) {
  runtime.seed(4);
  host->launch(rt::make<games::vorpley::Kva_vorpley>());
  auto& g = *GameSingleton::I();
  for (const char* w : {"- '", "ox"}) {
    auto vo = rt::make<games::wordkit::word::WordVO>();
    vo->english = w;
    g.wordList.push_back(vo);
  }
  manager::GameController::I()->showScene<SceneGame>();
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(play()->wordBox->queVO->queCount(), 0u);
  EXPECT_EQ(play()->wordBox->tiles.size(), 2u) << "the hyphen and the apostrophe as fixed tiles";
  for (int i = 0; i < 200 && !play()->started(); ++i) frames(1);
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  EXPECT_TRUE(play()->machine->starting());
  for (auto& c : play()->groupList) EXPECT_FALSE(c->running());
  for (int i = 0; i < 24 * 10 && play()->step == 1; ++i) frames(1);
  EXPECT_EQ(play()->step, 2);
  EXPECT_EQ(g.gameScore, 0);
  for (int i = 0; i < 48 && !manager::GameManager::I()->canClick; ++i) frames(1);
  EXPECT_TRUE(manager::GameManager::I()->canClick);
  EXPECT_EQ(progress(), "02/2");
  select("x");
  EXPECT_TRUE(play()->wordBox->finished());
  toEnd();
  EXPECT_EQ(end()->uiScore->score, 10);
}

TEST_F(PlayTest, PauseHoldsTheColumnsAndTheFallingIconsAndResumeGoesOn) {
  toPlay(5, 3);  // two blanks at least: one letter leaves the word open
  SceneGame* s = play();
  frames(3);
  select(nextLetter(s));
  ASSERT_EQ(s->machine->icons.size(), 1u);
  frames(2);
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  EXPECT_TRUE(GameSingleton::I()->pause);
  std::vector<double> ys;
  for (auto& c : s->groupList) ys.push_back(c->y());
  double iconY = s->machine->icons[0]->y();
  EXPECT_LT(iconY, 0);
  frames(24 * 3);
  for (std::size_t k = 0; k < ys.size(); ++k) EXPECT_EQ(s->groupList[k]->y(), ys[k]);
  EXPECT_EQ(s->machine->icons[0]->y(), iconY);
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  EXPECT_FALSE(GameSingleton::I()->pause);
  frames(30);
  EXPECT_EQ(s->machine->icons[0]->y(), 0);
  bool moved = false;
  for (std::size_t k = 0; k < ys.size(); ++k) moved |= s->groupList[k]->y() != ys[k];
  EXPECT_TRUE(moved);
}

TEST_F(PlayTest, LeavingDuringPlayEndsEveryPiece) {
  // Left while letters are picked (icons in the air, columns standing), and while the machine runs.
  for (int phase : {0, 1}) {
    SCOPED_TRACE(phase);
    int before = liveBaseline();
    toPlay(17, 2);
    SceneGame* s = play();
    if (phase == 0) {
      Player player(stage(), [this](int n) { frames(n); });
      for (int i = 0; i < 200 && s->machine->icons.empty(); ++i) player.pressRight();
      ASSERT_FALSE(s->machine->icons.empty());
    } else {
      spellWord();
      frames(24 * 2 + 5);
      ASSERT_EQ(s->machine->status(), 2);
    }
    host->end();
    EXPECT_FALSE(games::wordkit::SoundPlayer::exists());
    EXPECT_FALSE(GameSingleton::exists());
    bool bgStopped = false;
    for (const std::string& line : audio.log()) bgStopped |= line.rfind("stop vrp.s_bg", 0) == 0;
    EXPECT_TRUE(bgStopped);
    expectAllGone(before);
    audio.clearLog();
  }
}

}  // namespace
}  // namespace vrptest
