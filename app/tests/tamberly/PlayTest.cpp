// The word-card matching game in a stub host on the real question library:
// the cover's start, the count-in, a play of right pairs only, a play with
// wrong pairs first, the pair card's flight, pause, and leaving mid-play.
#include "Play.h"
#include "TamberlyTest.h"
#include "framework/Framework.h"
#include "games/tamberly/Board.h"
#include "games/tamberly/Kva_tamberly.h"
#include "games/tamberly/SceneCover.h"
#include "games/tamberly/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"

namespace tmbtest {

using namespace framework;
using games::tamberly::Board;
using games::tamberly::CardBoth;
using games::wordkit::SoundPlayer;

class PlayTest : public TamberlyTest {
 protected:
  games::tamberly::SceneEnd* end() { return dynamic_cast<games::tamberly::SceneEnd*>(scene()); }
  Player player() {
    return Player([this](rt::DisplayObject* o) { tapObject(o); }, [this](int n) { frames(n); });
  }
  void toEnd() {
    for (int i = 0; i < 24 * 10 && !end(); ++i) frames(1);
    ASSERT_NE(end(), nullptr);
  }
  // Starts a right pair with the first English card; returns its pair card once it flies.
  CardBoth* rightPair() {
    SceneGame* s = play();
    Card* en = s->cardLeftList.front().get();
    tapObject(en->content.get());
    tapObject(partnerOf(s, en)->content.get());
    for (int i = 0; i < 48 && !s->cardBoth; ++i) frames(1);
    return s->cardBoth.get();
  }
};

TEST_F(PlayTest, RightPairsOnlyPlayBothBoardsToTheFullScore) {
  toPlay(7);
  auto& g = *GameSingleton::I();
  std::size_t n = g.wordList.size();
  ASSERT_GE(n, 8u);
  ASSERT_LE(n, 10u);
  SceneGame* s = play();
  EXPECT_EQ(s->cardLeftList.size(), n / 2);
  Player p = player();
  ASSERT_TRUE(p.waitOpen());
  p.playBoard(false);
  ASSERT_EQ(s->step, 2);
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  // Board 2 comes 2000 ms after board 1 is done, its pair cards staying in the row.
  frames(47);
  EXPECT_EQ(s->cardLeftList.size(), n / 2);
  frames(2);
  EXPECT_EQ(s->cardLeftList.size(), n - n / 2);
  EXPECT_EQ(s->cardBottomList.size(), n / 2);
  EXPECT_EQ(s->containerLine()->numChildren(), 0);  // board 1's lines are gone
  EXPECT_EQ(count("tmb.s_level"), 2);
  ASSERT_TRUE(p.waitOpen());
  p.playBoard(false);
  for (auto& f : p.faults) ADD_FAILURE() << f;
  EXPECT_EQ(p.rights, static_cast<int>(n));
  EXPECT_EQ(p.wrongs, 0);
  EXPECT_EQ(g.gameScore, 100 * static_cast<int>(n));
  EXPECT_TRUE(g.win);
  EXPECT_EQ(count("tmb.s_right"), static_cast<int>(n));
  EXPECT_EQ(count("tmb.s_fly"), static_cast<int>(n));
  // The bottom row holds every pair card of the play in its slot, in the order of arrival.
  ASSERT_EQ(s->cardBottomList.size(), n);
  for (std::size_t k = 0; k < n; ++k) {
    SCOPED_TRACE(k);
    auto& c = s->cardBottomList[k];
    EXPECT_DOUBLE_EQ(c->x(), Board::slotX(s->rangeBottom, k, n));
    EXPECT_DOUBLE_EQ(c->y(), s->rangeBottom.centerY());
    EXPECT_DOUBLE_EQ(c->scaleX(), 0.8);
    EXPECT_EQ(c->en_txt->text() + "|" + c->cn_txt->text(), c->wordVO->english + "|" + c->wordVO->chinese);
  }
  // Every right pair spoke its English and then its Chinese recording.
  std::vector<std::string> spoken;
  for (auto& pl : audio.plays())
    if (pl.path.find("lib2/que/") != std::string::npos) spoken.push_back(pl.path.substr(pl.path.rfind('/') + 1));
  ASSERT_EQ(spoken.size(), 2 * n);
  for (std::size_t k = 0; k < n; ++k) {
    auto& w = *s->cardBottomList[k]->wordVO;
    EXPECT_EQ(spoken[2 * k], w.englishSoundUrl.substr(w.englishSoundUrl.rfind('/') + 1));
    EXPECT_EQ(spoken[2 * k + 1], w.chineseSoundUrl.substr(w.chineseSoundUrl.rfind('/') + 1));
  }
  frames(71);
  EXPECT_EQ(end(), nullptr);  // the end scene comes 3000 ms after the last pair
  toEnd();
  EXPECT_EQ(end()->uiScore->score, g.gameScore);
  EXPECT_EQ(count("sound_b_win"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), g.gameScore);
  EXPECT_FALSE(SoundPlayer::exists());
}

TEST_F(PlayTest, WrongPairsFirstEndWithTheLowerScore) {
  toPlay(11);
  auto& g = *GameSingleton::I();
  int n = static_cast<int>(g.wordList.size());
  Player p = player();
  p.playAll(true);
  for (auto& f : p.faults) ADD_FAILURE() << f;
  EXPECT_EQ(p.rights, n);
  // A wrong pair before every right one but the last of each board.
  EXPECT_EQ(p.wrongs, n - 2);
  EXPECT_EQ(count("tmb.s_wrong"), p.wrongs);
  // The first wrong pair found the score at 0, which stays there.
  EXPECT_EQ(g.gameScore, 100 * n - 50 * (p.wrongs - 1));
  EXPECT_LT(g.gameScore, 100 * n);
  EXPECT_TRUE(g.win);  // the game cannot be lost
  EXPECT_EQ(play()->containerLine()->numChildren(), n - n / 2 + p.wrongs - (n / 2 - 1));
  toEnd();
  EXPECT_EQ(end()->uiScore->score, g.gameScore);
  EXPECT_EQ(count("sound_b_win"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), g.gameScore);
  // Again from the end scene: a new cover, and a new play from 0.
  tapObject(end()->cover_btn->content.get());
  auto* cover = dynamic_cast<games::tamberly::SceneCover*>(scene());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(host->count("隐藏分享按钮"), 1);
  tapObject(cover->start_btn->content.get());
  for (int i = 0; i < 10 && !play(); ++i) frames(1);
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(g.gameScore, 0);
  EXPECT_EQ(play()->step, 1);
  EXPECT_TRUE(play()->cardBottomList.empty());
}

TEST_F(PlayTest, PairCardDropsSpeaksBothWordsWaitsAndFliesToItsSlot) {
  toPlay(5);
  SceneGame* s = play();
  CardBoth* c = rightPair();
  ASSERT_NE(c, nullptr);
  auto& w = *c->wordVO;
  auto* player = SoundPlayer::I().get();
  double en = player->getSoundLength(w.englishSoundUrl), cn = player->getSoundLength(w.chineseSoundUrl);
  ASSERT_GT(en, 0);
  ASSERT_GT(cn, 0);
  EXPECT_DOUBLE_EQ(c->waitSeconds(), (en + cn) / 1000 + 1);
  std::int64_t start = runtime.now();
  EXPECT_DOUBLE_EQ(c->x(), s->mid.x);
  EXPECT_LE(c->y(), 0);  // from above the stage
  // At the middle after 0.5 s, speaking the English recording.
  while (runtime.now() - start < 520) frames(1);
  EXPECT_DOUBLE_EQ(c->y(), s->mid.y);
  EXPECT_EQ(player->url, w.englishSoundUrl);
  while (runtime.now() - start < 520 + en + 50) frames(1);
  EXPECT_EQ(player->url, w.chineseSoundUrl);  // the Chinese follows the English
  // It waits at the middle for both recordings and a second more, then "tmb.s_fly".
  while (runtime.now() - start < 500 + en + cn + 1000 - 50) frames(1);
  EXPECT_EQ(count("tmb.s_fly"), 0);
  EXPECT_DOUBLE_EQ(c->y(), s->mid.y);
  frames(3);
  EXPECT_EQ(count("tmb.s_fly"), 1);
  frames(12);
  EXPECT_GT(c->y(), s->mid.y);
  EXPECT_LT(c->scaleX(), 1);
  while (runtime.now() - start < 500 + en + cn + 2000 + 50) frames(1);
  EXPECT_EQ(s->cardBoth, nullptr);
  EXPECT_EQ(s->card1, nullptr);
  EXPECT_DOUBLE_EQ(c->x(), Board::slotX(s->rangeBottom, 0, GameSingleton::I()->wordList.size()));
  EXPECT_DOUBLE_EQ(c->scaleY(), 0.8);
}

TEST_F(PlayTest, PauseHoldsTheLineThePairCardAndTheRecording) {
  toPlay(3);
  SceneGame* s = play();
  Card* en = s->cardLeftList.front().get();
  tapObject(en->content.get());
  tapObject(partnerOf(s, en)->content.get());
  frames(3);
  ASSERT_NE(s->drawLine, nullptr);
  rt::Point at = s->drawLine->current;
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  frames(48);
  EXPECT_EQ(s->drawLine->current.x, at.x);
  EXPECT_EQ(s->drawLine->current.y, at.y);
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  frames(1);
  EXPECT_NE(s->drawLine->current.x, at.x);
  for (int i = 0; i < 48 && !s->cardBoth; ++i) frames(1);
  ASSERT_NE(s->cardBoth, nullptr);
  CardBoth* c = s->cardBoth.get();
  frames(14);  // at the middle, speaking
  ASSERT_FALSE(SoundPlayer::I()->paused());
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  EXPECT_TRUE(SoundPlayer::I()->paused());
  double y = c->y();
  std::string url = SoundPlayer::I()->url;
  frames(24 * 8);
  EXPECT_EQ(c->y(), y);
  EXPECT_EQ(s->cardBoth.get(), c);  // the flight waits
  EXPECT_EQ(count("tmb.s_fly"), 0);
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  EXPECT_FALSE(SoundPlayer::I()->paused());
  EXPECT_EQ(SoundPlayer::I()->url, url);  // on from where it stopped
  for (int i = 0; i < 24 * 8 && s->cardBoth; ++i) frames(1);
  EXPECT_EQ(s->cardBoth, nullptr);
  EXPECT_EQ(count("tmb.s_fly"), 1);
}

TEST_F(PlayTest, LeavingAtAnyPointLeavesNothingRunningAndTheNextLaunchStartsClean) {
  enum class At { Cover, CountIn, Line, Flight, BoardChange, End };
  struct Case {
    const char* why;
    At at;
  } cases[] = {{"from the cover", At::Cover},
               {"during the count-in", At::CountIn},
               {"while a line is drawn", At::Line},
               {"while a pair card flies", At::Flight},
               {"before board 2 comes", At::BoardChange},
               {"from the end scene", At::End}};
  int objects = liveBaseline();
  std::size_t timers = runtime.timers().size(), tweens = runtime.tweens().activeCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    audio.clearLog();
    if (c.at == At::Cover) {
      host->launch(rt::make<games::tamberly::Kva_tamberly>());
    } else if (c.at == At::CountIn) {
      host->launch(rt::make<games::tamberly::Kva_tamberly>());
      tapObject(dynamic_cast<games::tamberly::SceneCover*>(scene())->start_btn->content.get());
      frames(6);
      ASSERT_NE(play(), nullptr);
    } else {
      toPlay(17);
      Player p = player();
      if (c.at == At::Line) {
        Card* en = play()->cardLeftList.front().get();
        tapObject(en->content.get());
        tapObject(wrongFor(play(), en)->content.get());
        frames(4);
        ASSERT_TRUE(play()->drawLine && play()->drawLine->running());
      } else if (c.at == At::Flight) {
        ASSERT_NE(rightPair(), nullptr);
        frames(14);
      } else {
        p.playBoard(false);
        if (c.at == At::End) {
          p.playAll(false);
          toEnd();
        }
        ASSERT_EQ(play() == nullptr, c.at == At::End);
      }
    }
    std::size_t heard = played().size();
    host->end();
    EXPECT_FALSE(SoundPlayer::exists());
    EXPECT_FALSE(GameSingleton::exists());
    frames(24 * 8);  // nothing of the game runs on
    EXPECT_EQ(played().size(), heard) << "no sound of the game after it was left";
    EXPECT_EQ(audio.playingCount(), 0);
    EXPECT_EQ(runtime.timers().size(), timers);
    EXPECT_EQ(runtime.tweens().activeCount(), tweens);
    host->requests.clear();
    EXPECT_EQ(rt::live::total(), objects) << "every object of the game is gone";
  }
  audio.clearLog();
  toPlay(17);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->step, 1);
  EXPECT_TRUE(play()->cardBottomList.empty());
  EXPECT_FALSE(GameSingleton::I()->pause);
}

}  // namespace tmbtest
