// The word cards with pictures in a stub host on the real question library:
// the cover's start, the count-in, plays to a win and to a loss, the rules of
// a running play as tables, time-up during a flight, pause, short units and
// the teardown.
#include <algorithm>

#include "GlenquistTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/glenquist/Kva_glenquist.h"
#include "games/glenquist/SceneCover.h"
#include "games/glenquist/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"

namespace glqtest {

using namespace framework;
using games::wordkit::SoundPlayer;
using games::wordkit::word::WordVO;

class PlayTest : public GlenquistTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  SceneGame* play() { return dynamic_cast<SceneGame*>(scene()); }
  games::glenquist::SceneEnd* end() { return dynamic_cast<games::glenquist::SceneEnd*>(scene()); }
  bool canClick() { return manager::GameManager::I()->canClick; }
  // Launches the game, starts the cover and runs the count-in.
  void toPlay(std::uint64_t seed) {
    runtime.seed(seed);
    host->launch(rt::make<games::glenquist::Kva_glenquist>());
    auto* cover = dynamic_cast<games::glenquist::SceneCover*>(scene());
    ASSERT_NE(cover, nullptr);
    tapObject(cover->start_btn->content.get());
    for (int i = 0; i < 10 && !play(); ++i) frames(1);
    ASSERT_NE(play(), nullptr);
    EXPECT_FALSE(canClick());
    EXPECT_EQ(count("glq.s_bg"), 1);  // heard during the count-in
    toStart();
  }
  // A play of the given words: the cover's unit replaced before the play scene opens.
  void toPlayWith(std::uint64_t seed, int n) {
    runtime.seed(seed);
    host->launch(rt::make<games::glenquist::Kva_glenquist>());
    auto& words = GameSingleton::I()->wordList;
    words.clear();
    for (int i = 1; i <= n; ++i) {
      auto w = rt::make<WordVO>();
      w->english = "word" + std::to_string(i);
      w->chinese = "词" + std::to_string(i);
      words.push_back(w);
    }
    manager::GameController::I()->showScene<SceneGame>();
    ASSERT_NE(play(), nullptr);
    toStart();
  }
  void toStart() {
    for (int i = 0; i < 200 && !play()->playing(); ++i) frames(1);
    ASSERT_TRUE(play()->playing());
    EXPECT_TRUE(canClick());
    frames(13);  // the rows have slid in
  }
  // Taps a card and waits until its flight (and a flight back) is over.
  void answer(CardCn* c) {
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(canClick());
    tapObject(c->content.get());
    ASSERT_EQ(play()->flying.get(), c);
    for (int i = 0; i < 30 && play() && !play()->isOver && (play()->flying || !canClick()); ++i) frames(1);
  }
  // Every word answered right; listen lets both recordings of each answer end first.
  void answerAll(int listen = 0) {
    for (int i = 0; i < 40 && play() && !play()->isOver; ++i) {
      answer(rightCard(play()));
      frames(listen);
    }
  }
  void toEnd() {
    for (int i = 0; i < 24 * 200 && !end(); ++i) frames(1);
    ASSERT_NE(end(), nullptr);
  }
  int score() { return GameSingleton::I()->gameScore; }
  // The first index of a sound in the play log, or -1.
  int indexOf(const std::string& s) {
    auto p = played();
    auto it = std::find(p.begin(), p.end(), s);
    return it == p.end() ? -1 : static_cast<int>(it - p.begin());
  }
};

TEST_F(PlayTest, TappingTheRightCardsWinsAndTheEndSceneFollowsFourSecondsLater) {
  toPlay(7);
  SceneGame* s = play();
  auto& g = *GameSingleton::I();
  ASSERT_EQ(s->total, static_cast<int>(std::min<std::size_t>(10, g.wordList.size())));
  ASSERT_EQ(static_cast<int>(s->enCards.size()), s->total);
  // The picture stands at (404, 424) in its layer, under the English cards.
  ASSERT_NE(s->picture, nullptr);
  EXPECT_EQ(s->picture->content->symbolName(), "glq.pic" + std::to_string(g.lastPicID));
  EXPECT_EQ(s->picture->parent(), s->containerPicture());
  EXPECT_EQ(s->picture->position(), (rt::Point{404, 424}));
  // Only the asked card shows its word; every row offers a card, one of them the answer.
  for (std::size_t i = 0; i < s->enCards.size(); ++i) EXPECT_EQ(s->enCards[i]->show(), i == 0);
  EXPECT_EQ(s->enCards[0]->word_txt->text(), g.wordList[0]->english);
  EXPECT_EQ(s->board.filled(), 5);
  ASSERT_NE(rightCard(s), nullptr);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(s->cnCards[r]->position(), s->rowPoint(r));

  int words = s->total;
  answerAll(40);
  ASSERT_NE(play(), nullptr);
  EXPECT_TRUE(g.win);
  EXPECT_EQ(score(), 100 * words);
  EXPECT_EQ(count("glq.s_right"), words);
  EXPECT_EQ(count("glq.s_wrong"), 0);
  EXPECT_LT(s->timer->curTime(), 120);
  // Each answer speaks the English recording, then the Chinese one.
  for (int i = 0; i < words; ++i) {
    SCOPED_TRACE(g.wordList[i]->english);
    int en = indexOf(g.wordList[i]->englishSoundUrl), cn = indexOf(g.wordList[i]->chineseSoundUrl);
    EXPECT_GE(en, 0);
    EXPECT_GT(cn, en);
  }
  // The clock stopped with the last answer; the end scene comes 4000 ms after it.
  unsigned ticks = s->timer->ticks();
  double t = s->timer->curTime();
  frames(24 * 4 - 40 - 2);
  EXPECT_EQ(s->timer->ticks(), ticks);
  EXPECT_EQ(s->timer->curTime(), t);
  EXPECT_NE(play(), nullptr);
  frames(3);
  ASSERT_NE(end(), nullptr);
  EXPECT_EQ(end()->content->symbolName(), "mzd.scene_end");  // the mosquito game's
  EXPECT_EQ(end()->uiScore->score, 100 * words);
  EXPECT_EQ(count("sound_b_win"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), 100 * words);
  EXPECT_FALSE(SoundPlayer::exists());
  // The end scene's button leads to a new cover.
  tapObject(end()->cover_btn->content.get());
  EXPECT_NE(dynamic_cast<games::glenquist::SceneCover*>(scene()), nullptr);
  EXPECT_EQ(host->count("隐藏分享按钮"), 1);
}

TEST_F(PlayTest, TimeRunningOutLosesWithTheScoreReached) {
  toPlay(11);
  answer(wrongCard(play()));  // 0 stays 0
  answer(rightCard(play()));  // 100
  answer(wrongCard(play()));  // 50
  EXPECT_EQ(score(), 50);
  EXPECT_EQ(play()->step, 2);
  for (int i = 0; i < 24 * 130 && !play()->isOver; ++i) frames(1);
  ASSERT_TRUE(play()->isOver);
  EXPECT_EQ(play()->timer->curTime(), 120);
  EXPECT_FALSE(GameSingleton::I()->win);
  EXPECT_FALSE(canClick());
  frames(24 * 3 - 1);
  EXPECT_NE(play(), nullptr);
  frames(1);
  ASSERT_NE(end(), nullptr);
  EXPECT_EQ(end()->uiScore->score, 50);
  EXPECT_EQ(count("sound_b_lose"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), 50);
}

TEST_F(PlayTest, ARightCardLandsScoresAndTheNextWordComesAWrongOneFliesBack) {
  toPlay(3);
  SceneGame* s = play();
  auto& g = *GameSingleton::I();
  struct Case {
    bool right;
    int scoreBefore, scoreAfter, label;
  } cases[] = {
      {true, 0, 100, 100}, {false, 100, 50, -50}, {false, 30, 0, -50}, {false, 0, 0, -50}, {true, 0, 100, 100}};
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.right ? "right" : "wrong") << " from " << c.scoreBefore);
    g.gameScore = c.scoreBefore;
    CardEn* en = s->current();
    CardCn* card = c.right ? rightCard(s) : wrongCard(s);
    ASSERT_NE(card, nullptr);
    int row =
        static_cast<int>(std::find(s->cnCards.begin(), s->cnCards.end(), rt::Ref<CardCn>(card)) - s->cnCards.begin());
    int step = s->step;
    int rights = count("glq.s_right"), wrongs = count("glq.s_wrong");
    tapObject(card->content.get());
    // Input closes, the card goes on top of its layer and flies to the asked card.
    EXPECT_FALSE(canClick());
    EXPECT_EQ(s->flying.get(), card);
    EXPECT_EQ(s->containerCard()->getChildIndex(card->content.get()), s->containerCard()->numChildren() - 1);
    tapObject(wrongCard(s) == card ? rightCard(s)->content.get() : wrongCard(s)->content.get());  // ignored
    EXPECT_EQ(s->flying.get(), card);
    frames(11);
    EXPECT_EQ(score(), c.scoreBefore);
    frames(1);
    EXPECT_EQ(s->flying, nullptr);
    EXPECT_EQ(card->position(), en->position());
    EXPECT_EQ(score(), c.scoreAfter);
    EXPECT_EQ(flyingLabels(s).back(), c.label);
    if (c.right) {
      EXPECT_EQ(count("glq.s_right"), rights + 1);
      EXPECT_EQ(SoundPlayer::I()->url, en->wordVO->englishSoundUrl);
      EXPECT_EQ(s->step, step + 1);
      EXPECT_EQ(s->lastRow, row);
      EXPECT_TRUE(canClick());
      ASSERT_NE(s->current(), nullptr);
      EXPECT_TRUE(s->current()->show());
      // The emptied row is dealt at once, with the answer rule.
      ASSERT_NE(s->cnCards[row], nullptr);
      EXPECT_NE(s->cnCards[row].get(), card);
      EXPECT_NE(rightCard(s), nullptr);
      // Both answered cards shrink away; the Chinese one goes back to its pool.
      tapObject(card->content.get());  // a card leaving takes no tap
      EXPECT_EQ(s->flying, nullptr);
      frames(12);
      EXPECT_EQ(card->scaleX(), 0);
      EXPECT_EQ(en->scaleX(), 0);
      EXPECT_EQ(en->content->parent(), nullptr);
      EXPECT_EQ(card->content->parent(), nullptr);
      EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<CardCn>()), 1u);
    } else {
      EXPECT_EQ(count("glq.s_wrong"), wrongs + 1);
      EXPECT_FALSE(canClick());
      frames(12);
      EXPECT_EQ(card->position(), s->rowPoint(row));  // back in its own row
      EXPECT_TRUE(canClick());
      EXPECT_EQ(s->step, step);  // the same word stays asked
      EXPECT_EQ(s->current(), en);
    }
  }
}

TEST_F(PlayTest, TapsDuringTheCountInAfterTheEndOrOnAnotherCardDoNothing) {
  runtime.seed(5);
  host->launch(rt::make<games::glenquist::Kva_glenquist>());
  tapObject(dynamic_cast<games::glenquist::SceneCover*>(scene())->start_btn->content.get());
  for (int i = 0; i < 10 && !play(); ++i) frames(1);
  ASSERT_NE(play(), nullptr);
  SceneGame* s = play();
  // No Chinese card stands before the count-in ends; a card sent by hand is not on the board.
  EXPECT_EQ(s->board.filled(), 0);
  auto stray = GameSingleton::I()->getCardCn();
  event::GameEventDispatcher::send(GameSingleton::SELECT_CARD, rt::Value(stray));
  EXPECT_EQ(s->flying, nullptr);
  toStart();
  event::GameEventDispatcher::send(GameSingleton::SELECT_CARD, rt::Value(stray));
  EXPECT_EQ(s->flying, nullptr);
  EXPECT_TRUE(canClick());
  // After time-up no tap starts a flight.
  s->timer->setCurTime(120);
  for (int i = 0; i < 24 && !s->isOver; ++i) frames(1);
  ASSERT_TRUE(s->isOver);
  tapObject(rightCard(s)->content.get());
  event::GameEventDispatcher::send(GameSingleton::SELECT_CARD, rt::Value(rt::Ref<CardCn>(rightCard(s))));
  EXPECT_EQ(s->flying, nullptr);
  stray->dispose();
}

TEST_F(PlayTest, ARightCardInFlightAtTimeUpStillScoresDealsNothingAndLoses) {
  for (bool last : {false, true}) {
    SCOPED_TRACE(last ? "the last word" : "a word before the last");
    toPlay(last ? 23 : 19);
    SceneGame* s = play();
    if (last)
      while (s->step < s->total) answer(rightCard(s));
    int before = score(), step = s->step;
    s->timer->setCurTime(119);
    for (int i = 0; i < 24 && s->timer->ticks() != 18; ++i) frames(1);
    ASSERT_EQ(s->timer->ticks(), 18u);  // the time runs out 6 frames from now
    CardCn* card = rightCard(s);
    tapObject(card->content.get());
    frames(6);
    ASSERT_TRUE(s->isOver);
    EXPECT_FALSE(GameSingleton::I()->win);
    EXPECT_EQ(s->flying.get(), card);
    std::int64_t timeUp = runtime.now();
    frames(6);
    EXPECT_EQ(s->flying, nullptr);
    EXPECT_EQ(score(), before + 100);
    EXPECT_EQ(s->step, step);  // nothing more: no next word, no deal
    EXPECT_EQ(s->board.filled(), std::min(4, s->total - step));
    EXPECT_FALSE(canClick());
    EXPECT_FALSE(GameSingleton::I()->win);
    while (!end()) frames(1);
    EXPECT_NEAR(static_cast<double>(runtime.now() - timeUp), 3000, 42);
    EXPECT_EQ(count("sound_b_lose"), 1);
    EXPECT_EQ(count("sound_b_win"), 0);
    host->end();
    host->requests.clear();
    audio.clearLog();
  }
}

TEST_F(PlayTest, PauseHidesEveryWordAndResumeShowsThemAgain) {
  toPlay(9);
  SceneGame* s = play();
  auto words = [&] {
    int n = s->current() && s->current()->show();
    for (auto& c : s->cnCards) n += c && c->show();
    return n;
  };
  EXPECT_EQ(words(), 6);
  unsigned ticks = s->timer->ticks();
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  EXPECT_EQ(words(), 0);
  frames(48);
  EXPECT_EQ(s->timer->ticks(), ticks);
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  EXPECT_EQ(words(), 6);
  frames(1);
  EXPECT_EQ(s->timer->ticks(), ticks + 1);
  // A right card landing while paused: the next word and the new card stay hidden until resume.
  tapObject(rightCard(s)->content.get());
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  frames(13);
  EXPECT_EQ(s->step, 2);
  EXPECT_FALSE(s->current()->show());
  EXPECT_EQ(words(), 0);
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  EXPECT_EQ(words(), 6);
  // After the last answer no card is asked: pause and resume leave the cards alone.
  while (!s->isOver) answer(rightCard(s));
  ASSERT_EQ(s->current(), nullptr);
  unsigned stopped = s->timer->ticks();
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  frames(24);
  EXPECT_EQ(s->timer->ticks(), stopped);  // a stopped play's clock stays stopped
  toEnd();
  EXPECT_EQ(count("sound_b_win"), 1);
}

TEST_F(PlayTest, PauseDuringTheCountInShowsNoWordOnResume) {
  runtime.seed(4);
  host->launch(rt::make<games::glenquist::Kva_glenquist>());
  tapObject(dynamic_cast<games::glenquist::SceneCover*>(scene())->start_btn->content.get());
  for (int i = 0; i < 10 && !play(); ++i) frames(1);
  ASSERT_NE(play(), nullptr);
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  EXPECT_FALSE(play()->current()->show());
  EXPECT_EQ(play()->timer->ticks(), 0u);
  toStart();
  EXPECT_TRUE(play()->current()->show());
}

// Fewer words than rows: the rows hold what there is, and every play can be finished.
TEST_F(PlayTest, UnitsOfFewerWordsThanRowsPlayToAWin) {
  for (int n : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(n);
    toPlayWith(static_cast<std::uint64_t>(n), n);
    SceneGame* s = play();
    EXPECT_EQ(s->total, n);
    EXPECT_EQ(s->board.filled(), std::min(n, 5));
    for (auto& c : s->cnCards) {
      if (c) {
        EXPECT_NE(c->wordVO, nullptr);
      }
    }
    int answered = 0;
    while (!s->isOver) {
      ASSERT_NE(rightCard(s), nullptr) << "the asked word is on the board";
      answer(rightCard(s));
      ++answered;
      EXPECT_EQ(s->board.filled(), std::min(n - answered, 5));
    }
    EXPECT_EQ(answered, n);
    EXPECT_TRUE(GameSingleton::I()->win);
    EXPECT_EQ(score(), 100 * n);
    toEnd();
    host->end();
    host->requests.clear();
  }
}

TEST_F(PlayTest, TenWordsEmptyTheDealListAfterFiveAnswers) {
  toPlayWith(21, 10);
  SceneGame* s = play();
  EXPECT_EQ(s->board.dealList.size(), 5u);
  for (int k = 1; k <= 5; ++k) {
    answer(rightCard(s));
    EXPECT_EQ(s->board.filled(), 5);
    EXPECT_EQ(s->board.dealList.size(), static_cast<std::size_t>(5 - k));
  }
  // From here answered rows stay empty and the answer is always among the cards left.
  for (int left = 4; left >= 1; --left) {
    ASSERT_NE(rightCard(s), nullptr);
    answer(rightCard(s));
    EXPECT_EQ(s->board.filled(), left);
    EXPECT_EQ(s->cnCards[s->lastRow], nullptr);
  }
  answer(rightCard(s));
  EXPECT_TRUE(s->isOver);
  EXPECT_EQ(s->board.filled(), 0);
}

TEST_F(PlayTest, PlaysInARowNeverShowTheSamePictureTwiceRunning) {
  toPlayWith(1, 3);
  int last = play()->picture->id;
  std::vector<int> seen{last};
  for (int i = 0; i < 12; ++i) {
    manager::GameController::I()->showScene<SceneGame>();
    int id = play()->picture->id;
    EXPECT_NE(id, last);
    EXPECT_EQ(play()->picture->content->symbolName(), "glq.pic" + std::to_string(id));
    seen.push_back(id);
    last = id;
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_GE(std::unique(seen.begin(), seen.end()) - seen.begin(), 3);
}

TEST_F(PlayTest, LeavingFromCoverPlayOrEndLeavesNothingBehindAndTheNextLaunchStartsClean) {
  int before = liveBaseline();
  std::size_t timers = runtime.timers().size();
  enum Where { Cover, Flight, ExitBox, End };
  for (Where w : {Cover, Flight, ExitBox, End}) {
    SCOPED_TRACE(w);
    if (w == Cover) {
      runtime.seed(2);
      host->launch(rt::make<games::glenquist::Kva_glenquist>());
      host->end();
    } else {
      toPlay(30 + w);
      EXPECT_EQ(GameSingleton::I()->gameScore, 0);
      if (w == Flight) {
        // One answer shrinking away, a card sliding in, a wrong one in flight, recordings playing.
        tapObject(rightCard(play())->content.get());
        frames(13);
        tapObject(wrongCard(play())->content.get());
        frames(3);
        ASSERT_TRUE(runtime.tweens().activeCount() > 0);
        host->end();
      } else if (w == ExitBox) {
        auto* box = manager::GameBoxManager::I()->gameBox.get();
        ASSERT_NE(box, nullptr);
        tapObject(box->back_btn->content.get());
        frames(12);
        auto* exit = dynamic_cast<display::box::BoxExit*>(manager::BoxManager::I()->box());
        ASSERT_NE(exit, nullptr);
        tapObject(exit->yes_btn.get());
        EXPECT_EQ(host->game, nullptr) << "the host ended the game";
      } else {
        answerAll();
        toEnd();
        host->end();
        EXPECT_EQ(host->requests.back().first, "隐藏分享按钮");
      }
    }
    EXPECT_FALSE(GameSingleton::exists());
    EXPECT_FALSE(SoundPlayer::exists());
    frames(48);  // nothing of the game runs on
    EXPECT_EQ(runtime.tweens().activeCount(), 0u);
    EXPECT_EQ(runtime.timers().size(), timers);
    EXPECT_EQ(audio.playingCount(), 0);
    host->requests.clear();
    audio.clearLog();
    EXPECT_EQ(rt::live::total(), before) << "every object of the game is gone";
  }
}

}  // namespace glqtest
