// The mosquito game in a stub host on the real question library: a play to
// the result with right answers only, a play with wrong taps first, the
// scoring limits, the taps the answer gate refuses, the recording chain, the
// pause, units of fewer than four words, and leaving at any moment.
#include <set>

#include "MizzardTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/mizzard/Kva_mizzard.h"
#include "games/mizzard/SceneCover.h"
#include "games/wordkit/SoundPlayer.h"

namespace mzdtest {

using namespace framework;
using games::wordkit::SoundPlayer;

// Runs whole games through PlayFixture, with Player tapping and judging the answers. Player just
// collects broken scoring rules in faults; they fail a test once it passes them to ADD_FAILURE.
class PlayTest : public PlayFixture {
 protected:
  Player player() {
    return Player(stage(), [this](int n) { frames(n); });
  }
  // The index in the audio log of the n-th play of name (from 0), or -1.
  int playAt(const std::string& name, int n = 0) {
    auto p = played();
    // The countdown n-- stands behind the name check, so it runs on matches alone: with n = 1 the
    // first match is passed over and the second one's index returned.
    for (std::size_t i = 0; i < p.size(); ++i)
      if (p[i].find(name) != std::string::npos && n-- == 0) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(PlayTest, RightAnswersOnlyPlayEveryQuestionToAWin) {
  // Started without the count-in, so that the closed input and the sounds heard before the first
  // question can be checked.
  toPlay(7, false);
  EXPECT_FALSE(manager::GameManager::I()->canClick) << "closed during the count-in";
  EXPECT_EQ(count("mzd.s_bg"), 1) << "the loop is heard during the count-in";
  EXPECT_EQ(count("mzd.s_level"), 0);
  toOpen();
  EXPECT_EQ(count("mzd.s_level"), 1);
  auto& g = *GameSingleton::I();
  SceneGame* s = play();
  // At most ten questions are asked; a unit of 7 words gives 7.
  const int total = std::min<int>(10, static_cast<int>(g.wordList.size()));
  EXPECT_EQ(s->total, total);
  Player p = player();
  // Collects the places where the answer stood. Whether all four turn up depends on the draw, and
  // so on the seed above.
  std::set<std::size_t> answerPlaces;
  std::vector<std::string> asked;
  while (play()) {
    // After the last answer this steps on until the play scene is gone and gives false. The loop
    // has to end there, as s must not be read once its scene has left.
    if (!p.waitOpen()) break;
    asked.push_back(s->queBox->wordVO->english);
    // step counts from 1 and the list from 0, so question 1 asks wordList[0].
    EXPECT_EQ(s->queBox->wordVO, g.wordList[static_cast<std::size_t>(s->step) - 1]);
    EXPECT_EQ(s->queBox->word_txt->text(), s->queBox->wordVO->chinese);
    ASSERT_EQ(s->mosquitoes.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(s->mosquitoes[i]->position(), s->places[i]);
      if (s->mosquitoes[i]->wordVO == s->queBox->wordVO) answerPlaces.insert(i);
    }
    ASSERT_TRUE(p.answer(true));
  }
  for (auto& f : p.faults) ADD_FAILURE() << f;
  EXPECT_EQ(static_cast<int>(asked.size()), total);
  EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size()) << "no word asked twice";
  EXPECT_EQ(answerPlaces.size(), 4u) << "the answer stood at every place";
  EXPECT_EQ(count("mzd.s_right"), total);
  // One level sound belongs to each question and one right sound to each right answer. The buzz
  // counted next belongs to a wrong flight, so here it stays at 0.
  EXPECT_EQ(count("mzd.s_level"), total);
  EXPECT_EQ(count("mzd.s_mos"), 0);
  toEnd();
  EXPECT_TRUE(g.win);
  EXPECT_EQ(g.gameScore, 100 * total);
  EXPECT_EQ(end()->uiScore->score, 100 * total);
  EXPECT_EQ(count("sound_b_win"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  // The score goes to the host as the value of the last request, so nothing else may be requested
  // after the share button.
  EXPECT_EQ(host->requests.back().second.toInt(), 100 * total);
  EXPECT_FALSE(SoundPlayer::exists());
  // The end scene's button leads to a new cover and hides the share overlay first.
  tapObject(end()->cover_btn->content.get());
  EXPECT_EQ(host->count("隐藏分享按钮"), 1);
  EXPECT_NE(dynamic_cast<games::mizzard::SceneCover*>(scene()), nullptr);
}

TEST_F(PlayTest, WrongTapsFirstThenTheRightOnesEndWithTheLowerScoreAndTheCounters) {
  toPlay(11);
  SceneGame* s = play();
  const int total = s->total;
  Player p = player();
  int wrongs = 0, expected = 0;
  for (int q = 0; q < total; ++q) {
    int misses = q % 4;  // 0 to 3 wrong taps, then the right one
    for (int k = 0; k < misses; ++k) {
      // There are three wrong mosquitoes in a full question, so k from 0 to 2 sends three misses
      // to three different ones.
      ASSERT_TRUE(p.answer(false, k % 3));
      // The floor applies after each tap and not to the sum. The first questions end at 100, then
      // 50 and 150; the third goes 100, 50, 0 and 100; the fourth 50, 0, 0 and 100.
      expected = std::max(0, expected - 50);
      ++wrongs;
    }
    if (q == 2) {  // the same wrong mosquito again, back at its place: it counts again
      ASSERT_TRUE(p.answer(false, 0));
      ASSERT_TRUE(p.answer(false, 0));
      // Taking 100 at once gives the same as two floored steps of 50. Here the score is 50 before
      // it and 0 after.
      expected = std::max(0, expected - 100);
      wrongs += 2;
    }
    ASSERT_TRUE(p.answer(true));
    expected += 100;
    EXPECT_EQ(GameSingleton::I()->gameScore, expected);
  }
  for (auto& f : p.faults) ADD_FAILURE() << f;
  // The last right answer leaves the play scene standing for a while, so its counters can still be
  // read through s; toEnd below takes it away.
  ASSERT_EQ(play(), s);
  EXPECT_EQ(s->rightCount, total);
  EXPECT_EQ(s->wrongCount, wrongs);
  EXPECT_EQ(s->rightScore->score, total);
  EXPECT_EQ(s->wrongScore->score, wrongs);
  EXPECT_EQ(count("mzd.s_mos"), wrongs);
  EXPECT_LT(expected, 100 * total);
  toEnd();
  EXPECT_TRUE(GameSingleton::I()->win) << "the game cannot be lost";
  EXPECT_EQ(end()->uiScore->score, expected);
  EXPECT_EQ(count("sound_b_win"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), expected);
}

TEST_F(PlayTest, ScoresNeverFallBelowZeroWhileTheLabelShowsTheChange) {
  struct Row {
    const char* taps;        // R right, W wrong, in order
    std::vector<int> after;  // the score after each
  } rows[] = {
      {"W", {0}},
      {"WW", {0, 0}},
      {"R", {100}},
      {"RW", {100, 50}},
      {"RWWW", {100, 50, 0, 0}},
      {"RRW", {100, 200, 150}},
      {"WRWR", {0, 100, 50, 150}},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.taps);
    toPlay(5);
    Player p = player();
    std::string taps = r.taps;
    for (std::size_t i = 0; i < taps.size(); ++i) {
      bool right = taps[i] == 'R';
      ASSERT_TRUE(p.waitOpen());
      auto before = flyLabels().size();
      p.tap(pick(play(), right));
      // Waits for the label and not for the score, because a wrong tap at 0 leaves the score as it
      // was while its label still shows -50.
      for (int f = 0; f < 24 * 6 && flyLabels().size() == before; ++f) frames(1);
      ASSERT_FALSE(flyLabels().empty());
      EXPECT_EQ(flyLabels().back(), right ? 100 : -50) << "the label shows the change itself";
      EXPECT_EQ(GameSingleton::I()->gameScore, r.after[i]);
      frames(24);  // the display counts up over one second
      EXPECT_EQ(play()->uiScore->score, r.after[i]);
    }
    for (auto& f : p.faults) ADD_FAILURE() << f;
    // Takes the game down so that the next row launches afresh with a score of 0.
    host->end();
  }
}

TEST_F(PlayTest, TheAnswerGateRefusesTapsWhilePlayRunsItsCourse) {
  // Each row brings the question to a moment, taps a mosquito there, and lets
  // play run on: only what ran before the tap is counted.
  using Reach = std::function<void(PlayTest&, Player&)>;
  struct Row {
    const char* when;
    Reach reach;    // none: the count-in
    bool tapRight;  // the mosquito tapped then: the right one, or a wrong one not tapped before
    int right, wrong;
  };
  // Two frames after the tap the recording must still be playing; the check on sc fails the row if
  // the moment was missed.
  Reach recording = [](PlayTest& t, Player& p) {
    p.tap(pick(t.play(), true));
    t.frames(2);
    ASSERT_TRUE(SoundPlayer::I()->sc);
  };
  // pick gives the same wrong mosquito on each call while the question stands, so the loop follows
  // the one tapped. The 6 extra frames put it a quarter of the way to the cow.
  Reach flight = [](PlayTest& t, Player& p) {
    p.tap(pick(t.play(), false));
    for (int i = 0; i < 24 * 5 && pick(t.play(), false)->status() != Mosquito::FLYING; ++i) t.frames(1);
    t.frames(6);
  };
  Reach biting = [](PlayTest& t, Player& p) {
    p.tap(pick(t.play(), false));
    for (int i = 0; i < 24 * 5 && pick(t.play(), false)->status() != Mosquito::BITING; ++i) t.frames(1);
  };
  Reach spraying = [](PlayTest& t, Player& p) {
    p.tap(pick(t.play(), true));
    for (int i = 0; i < 24 * 5 && !t.play()->insecticide; ++i) t.frames(1);
    ASSERT_TRUE(t.play()->insecticide);
    t.frames(3);
  };
  // Builds on the spraying step and goes on until the insecticide is gone. Two frames later the
  // count already says 2, but the next question is still most of its 2000 ms away.
  Reach dead = [spraying](PlayTest& t, Player& p) {
    spraying(t, p);
    for (int i = 0; i < 24 * 5 && t.play()->insecticide; ++i) t.frames(1);
    t.frames(2);
    ASSERT_EQ(t.play()->step, 2);
  };
  // The counts come from the tap made in reach, whose course runs on after the second tap. The
  // right word's recordings, for example, still end in 1 right answer, and the refused tap adds
  // nothing.
  Row rows[] = {
      {"during the count-in", nullptr, true, 0, 0},
      {"while the right word's recordings play", recording, false, 1, 0},
      {"while a wrong mosquito flies to the cow", flight, true, 0, 1},
      {"while a wrong mosquito bites", biting, true, 0, 1},
      {"while the insecticide plays", spraying, false, 1, 0},
      {"after the mosquitoes died", dead, false, 1, 0},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.when);
    // The row without a reach skips the count-in wait, so its tap falls into the count-in itself.
    toPlay(9, r.reach != nullptr);
    Player p = player();
    if (r.reach) r.reach(*this, p);
    SceneGame* s = play();
    Mosquito* target = pick(s, r.tapRight, r.tapRight ? 0 : 1);
    ASSERT_NE(target, nullptr);
    // A tap that is taken sets url to the word's English recording at once, so an unchanged url
    // right after the tap shows that it was refused.
    std::string url = SoundPlayer::I()->url;
    p.tap(target);
    EXPECT_EQ(SoundPlayer::I()->url, url) << "the tapped word is not heard";
    // Checked on every frame, since a flight out takes about one second and could have come and
    // gone by the end of the six. The pointer stays good into the next question because the
    // mosquitoes come back from the pool.
    bool flew = false;
    for (int i = 0; i < 24 * 6; ++i) {
      frames(1);
      flew |= target->status() == Mosquito::FLYING;
    }
    EXPECT_FALSE(flew) << "the tapped mosquito did not fly";
    EXPECT_EQ(s->rightCount, r.right);
    EXPECT_EQ(s->wrongCount, r.wrong);
    // A wrong answer at 0 costs nothing, so the rows with one wrong and no right answer expect 0
    // here.
    EXPECT_EQ(GameSingleton::I()->gameScore, 100 * r.right);
    host->end();
  }
}

TEST_F(PlayTest, BackButtonWorksDuringTheRecordingTheFlightAndTheSpray) {
  toPlay(4);
  Player p = player();
  auto box = manager::GameBoxManager::I()->gameBox;
  ASSERT_NE(box, nullptr);
  // The exit confirmation opens, pauses the play, and its no goes back to it.
  auto back = [&] {
    tapObject(box->back_btn->content.get());
    frames(12);
    auto* exit = dynamic_cast<display::box::BoxExit*>(manager::BoxManager::I()->box());
    // Gives false when the confirmation did not open, so the caller's check fails with the name of
    // the moment.
    if (!exit) return false;
    // Read before the no button is pressed, since that press lifts the pause again.
    bool paused = play()->paused();
    tapObject(exit->no_btn.get());
    frames(12);
    return paused && !play()->paused() && manager::BoxManager::I()->box() == nullptr;
  };
  // This one wrong tap serves two moments: its recording first and then, with the play resumed,
  // its flight. The second shows that the chain survived the first pause.
  p.tap(pick(play(), false));
  frames(2);
  EXPECT_TRUE(back()) << "during the recording";
  for (int i = 0; i < 24 * 5 && pick(play(), false)->status() != Mosquito::FLYING; ++i) frames(1);
  EXPECT_TRUE(back()) << "during the flight";
  ASSERT_TRUE(p.waitOpen());
  p.tap(pick(play(), true));
  for (int i = 0; i < 24 * 5 && !play()->insecticide; ++i) frames(1);
  EXPECT_TRUE(back()) << "during the spray";
}

TEST_F(PlayTest, TheRecordingChainPlaysEnglishThenChineseThenTheRightStep) {
  toPlay(3);
  SceneGame* s = play();
  Mosquito* m = pick(s, true);
  auto vo = m->wordVO;
  auto player = SoundPlayer::I();
  // The lengths are in milliseconds, which is why they are divided by 1000 before being turned
  // into frames.
  double en = player->getSoundLength(vo->englishSoundUrl), cn = player->getSoundLength(vo->chineseSoundUrl);
  ASSERT_GT(en, 0);
  ASSERT_GT(cn, 0);
  // Empties the log of the count-in's sounds, so that the English recording stands at index 0.
  audio.clearLog();
  Player p = this->player();
  p.tap(m);
  EXPECT_EQ(player->url, vo->englishSoundUrl);
  ASSERT_EQ(playAt(vo->englishSoundUrl), 0);
  // Paused halfway through the English (twice: the first position holds), then on again.
  frames(static_cast<int>(en / 1000 * 24 / 2));
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  // Kept from the first pause. The second one comes 12 frames later and must not replace it, or
  // the recording would resume at another point.
  double pos = player->position;
  frames(12);
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  EXPECT_EQ(player->position, pos);
  frames(48);
  EXPECT_EQ(playAt(vo->chineseSoundUrl), -1) << "nothing moves on during a pause";
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  std::int64_t t0 = runtime.now();
  for (int i = 0; i < 24 * 10 && playAt(vo->chineseSoundUrl) < 0; ++i) frames(1);
  ASSERT_GT(playAt(vo->chineseSoundUrl), playAt(vo->englishSoundUrl));
  // What is left after the pause is en - pos: a recording of 1000 ms stopped at 500 brings the
  // Chinese about 500 ms after resuming. The 100 ms allow for frames of about 42 ms.
  EXPECT_NEAR(static_cast<double>(runtime.now() - t0), en - pos, 100) << "the English resumed where it stopped";
  EXPECT_EQ(s->rightCount, 0) << "the right step waits for the Chinese";
  EXPECT_EQ(count("mzd.s_right"), 0);
  // The clock starts again with the Chinese, so that the right step is timed against cn alone.
  t0 = runtime.now();
  for (int i = 0; i < 24 * 10 && s->rightCount == 0; ++i) frames(1);
  EXPECT_EQ(s->rightCount, 1);
  EXPECT_NEAR(static_cast<double>(runtime.now() - t0), cn, 100);
  EXPECT_EQ(count("mzd.s_right"), 1);
  EXPECT_FALSE(player->callback) << "nothing held after the chain";
  EXPECT_FALSE(player->sc);
  EXPECT_EQ(player->url, vo->chineseSoundUrl);
}

TEST_F(PlayTest, MissingRecordingsRunTheWholeChainInsideTheTap) {
  toPlay(3);
  SceneGame* s = play();
  // The asked record is shared with one of the mosquitoes, so the question box loses its
  // recordings here too.
  for (auto& m : s->mosquitoes) {
    m->wordVO->englishSoundUrl = "lib2/que/en_cn/none/" + m->wordVO->english + ".mp3";
    m->wordVO->chineseSoundUrl = "lib2/que/en_cn/none/cn.mp3";
  }
  Player p = player();
  p.tap(pick(s, false));
  // No frame is stepped between the tap and this check. Whatever the tap sets up must therefore be
  // ready before the recording is asked for, as the chain can finish before that call returns.
  EXPECT_EQ(s->wrongCount, 1) << "the wrong step ran within the tap";
  EXPECT_EQ(pick(s, false)->status(), Mosquito::FLYING);
  ASSERT_TRUE(p.waitOpen());
  p.tap(pick(s, true));
  EXPECT_EQ(s->rightCount, 1) << "English, Chinese and the right step within the tap";
  EXPECT_TRUE(s->insecticide);
  EXPECT_EQ(count("mzd.s_right"), 1);
  EXPECT_FALSE(SoundPlayer::I()->callback);
  for (int i = 0; i < 24 * 5 && s->step == 1; ++i) frames(1);
  EXPECT_EQ(s->step, 2);
}

TEST_F(PlayTest, TheCountAndTheWaitRunWhenTheSprayEnds) {
  toPlay(6);
  SceneGame* s = play();
  Player p = player();
  p.tap(pick(s, true));
  for (int i = 0; i < 24 * 10 && !s->insecticide; ++i) frames(1);
  ASSERT_TRUE(s->insecticide);
  EXPECT_EQ(s->step, 1) << "not counted while the insecticide plays";
  // canClick is still open during the spray, so the refusal of taps at that moment cannot rest on
  // it.
  EXPECT_TRUE(manager::GameManager::I()->canClick);
  for (int i = 0; i < 100 && s->insecticide; ++i) frames(1);
  EXPECT_EQ(s->step, 2);
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  for (auto& m : s->mosquitoes) EXPECT_EQ(m->status(), Mosquito::DYING);
  std::int64_t t0 = runtime.now();
  // Kept as a set because the pool may hand the same mosquitoes out in another order.
  std::set<Mosquito*> before;
  for (auto& m : s->mosquitoes) before.insert(m.get());
  // front() is read anew on each frame, since the list is filled again when the next question is
  // set.
  for (int i = 0; i < 24 * 5 && s->mosquitoes.front()->status() != Mosquito::WAITING; ++i) frames(1);
  EXPECT_NEAR(static_cast<double>(runtime.now() - t0), 2000, 50) << "the next question 2000 ms after the spray";
  std::set<Mosquito*> after;
  for (auto& m : s->mosquitoes) after.insert(m.get());
  EXPECT_EQ(after, before) << "the same mosquitoes from the pool";
  EXPECT_TRUE(s->answerOpen());
  EXPECT_EQ(s->queBox->wordVO, GameSingleton::I()->wordList[1]);
}

TEST_F(PlayTest, APauseHoldsTheScenesPiecesButNotTheWaitForTheNextQuestion) {
  toPlay(8);
  SceneGame* s = play();
  Player p = player();
  p.tap(pick(s, false));
  Mosquito* m = pick(s, false);
  for (int i = 0; i < 24 * 5 && m->status() != Mosquito::FLYING; ++i) frames(1);
  frames(4);
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  rt::Point at = m->position();
  frames(72);
  EXPECT_EQ(m->position(), at);
  for (auto& mm : s->mosquitoes) EXPECT_FALSE(mm->st_mc()->isPlaying());
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  ASSERT_TRUE(p.waitOpen());
  EXPECT_EQ(s->wrongCount, 1);
  // Paused as the spray ends: the 2000 ms run on and the next question stands paused.
  p.tap(pick(s, true));
  for (int i = 0; i < 24 * 10 && !s->insecticide; ++i) frames(1);
  for (int i = 0; i < 24 * 5 && s->insecticide; ++i) frames(1);
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  // Advances the runtime past the 2000 ms wait while the pause holds. The wait is not part of what
  // is paused, so the second question is set now.
  runtime.advance(2100);
  EXPECT_EQ(s->step, 2);
  EXPECT_EQ(s->queBox->wordVO, GameSingleton::I()->wordList[1]);
  for (auto& mm : s->mosquitoes) {
    EXPECT_EQ(mm->status(), Mosquito::WAITING);
    // Mosquitoes set up during a pause have to take it over. Otherwise they would move behind the
    // confirmation, and the resume would have nothing to start.
    EXPECT_TRUE(mm->pause());
    EXPECT_FALSE(mm->st_mc()->isPlaying());
  }
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  frames(1);
  for (auto& mm : s->mosquitoes) EXPECT_TRUE(mm->st_mc()->isPlaying());
}

TEST_F(PlayTest, UnitsOfFewerThanFourWordsStandFewerMosquitoesAndEnd) {
  std::set<std::size_t> sizes;
  // The seed decides which unit is drawn, so seeds are tried until units of 1, 2 and 3 words have
  // all come up. A size already seen is ended and passed over.
  for (std::uint64_t seed = 1; seed < 40 && sizes.size() < 3; ++seed) {
    toPlay(seed, true, "app/tests/mizzard/fixtures/que/");
    SceneGame* s = play();
    std::size_t n = GameSingleton::I()->wordList.size();
    ASSERT_LT(n, 4u);
    if (!sizes.insert(n).second) {
      host->end();
      continue;
    }
    SCOPED_TRACE("unit of " + std::to_string(n));
    EXPECT_EQ(s->total, static_cast<int>(n));
    Player p = player();
    for (std::size_t q = 0; q < n; ++q) {
      ASSERT_TRUE(p.waitOpen());
      EXPECT_EQ(s->mosquitoes.size(), n);
      // With a single word the one mosquito is the right one; a wrong answer would find nothing to
      // tap and give false.
      if (n > 1) {
        ASSERT_TRUE(p.answer(false));
      }
      ASSERT_TRUE(p.answer(true));
    }
    for (auto& f : p.faults) ADD_FAILURE() << f;
    toEnd();
    // One word gives 100, or 50 * 2. Three words run 0, 100, 50, 150, 100, 200, or 50 * 4: the
    // first miss costs nothing, so the first question adds 100 and the later ones 50 each.
    EXPECT_EQ(end()->uiScore->score, 50 * static_cast<int>(n + 1));  // 0, 100, then 50 and 150 ...
    host->end();
  }
  EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(PlayTest, LeavingAtAnyMomentLeavesNothingBehindAndASecondLaunchStartsClean) {
  // A null reach stays on the cover, while an empty one starts the play and stays in the count-in.
  struct Row {
    const char* when;
    std::function<void(PlayTest&, Player&)> reach;
  } rows[] = {
      {"on the cover", nullptr},
      {"in the count-in", [](PlayTest&, Player&) {}},
      {"during the recording",
       [](PlayTest& t, Player& p) {
         p.tap(pick(t.play(), true));
         t.frames(3);
       }},
      {"during the flight",
       [](PlayTest& t, Player& p) {
         p.tap(pick(t.play(), false));
         t.frames(36);
       }},
      {"during the spray",
       [](PlayTest& t, Player& p) {
         p.tap(pick(t.play(), true));
         for (int i = 0; i < 24 * 5 && !t.play()->insecticide; ++i) t.frames(1);
       }},
      {"waiting for the next question",
       [](PlayTest& t, Player& p) {
         p.tap(pick(t.play(), true));
         // step turns 2 as the spray ends, so the game is left with the 2000 ms wait still
         // running.
         for (int i = 0; i < 24 * 5 && t.play()->step == 1; ++i) t.frames(1);
       }},
      {"through the exit confirmation",
       [](PlayTest& t, Player& p) {
         p.tap(pick(t.play(), false));
         t.frames(30);
         t.tapObject(manager::GameBoxManager::I()->gameBox->back_btn->content.get());
         t.frames(12);
         auto* exit = dynamic_cast<display::box::BoxExit*>(manager::BoxManager::I()->box());
         ASSERT_NE(exit, nullptr);
         t.tapObject(exit->yes_btn.get());
         ASSERT_EQ(t.host->game, nullptr) << "the host was asked to end the game";
       }},
      {"on the end scene",
       [](PlayTest& t, Player& p) {
         while (t.play() && p.answer(true)) {
         }
         t.toEnd();
       }},
  };
  // Both baselines are taken before the first launch, so every row is measured against a host that
  // has not run the game yet.
  const int before = liveBaseline();
  const std::size_t timers = runtime.timers().size();
  for (auto& r : rows) {
    SCOPED_TRACE(r.when);
    if (!r.reach) {
      runtime.seed(1);
      host->launch(rt::make<games::mizzard::Kva_mizzard>());
      frames(2);
    } else {
      // The row is recognised by its text; renaming it would let the count-in run out before the
      // game is left.
      toPlay(2, std::string(r.when) != "in the count-in");
      Player p = player();
      r.reach(*this, p);
    }
    // After the exit confirmation the host's game is already null, so this call must also work
    // with no game standing.
    host->end();
    EXPECT_FALSE(GameSingleton::exists());
    EXPECT_FALSE(SoundPlayer::exists());
    // Five seconds outlast the 2000 ms wait for the next question, so a callback left behind would
    // run here and show itself.
    frames(24 * 5);  // nothing of the game runs on
    EXPECT_EQ(runtime.timers().size(), timers);
    EXPECT_EQ(runtime.tweens().activeCount(), 0u);
    EXPECT_EQ(audio.playingCount(), 0) << "no sound of the game plays on";
    // The recorded requests are dropped before counting, so that nothing they hold enters the
    // total.
    host->requests.clear();
    EXPECT_EQ(rt::live::total(), before) << "every object of the game is gone";
  }
  bool bgStopped = false;
  // rfind with position 0 matches at the start of the line alone, so this asks whether the entry
  // begins with the stop of the loop.
  for (const std::string& line : audio.log()) bgStopped |= line.rfind("stop mzd.s_bg", 0) == 0;
  EXPECT_TRUE(bgStopped);
  // Launched again, the game starts from its defaults.
  toPlay(2);
  EXPECT_EQ(play()->step, 1);
  EXPECT_EQ(play()->rightCount + play()->wrongCount, 0);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(GameSingleton::I()->bookVO.grade, 4);
}

}  // namespace mzdtest
