// The real app on a headless host: walk to building 7, start the word-card
// matching from its cover, match every pair to the result, find the score on
// the end scene and the share overlay, and go back to the map; a play with
// wrong pairs first; leaving from the cover and from play; the pair cards of
// the family unit in the bottom row; and pictures of the cover, the busiest
// play and the result.
#include <gtest/gtest.h>

#include "CardLook.h"
#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/tamberly/Kva_tamberly.h"
#include "games/tamberly/SceneCover.h"
#include "games/tamberly/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"
#include "testkit/AppFixture.h"

namespace tmbtest {
namespace {

constexpr int TAMBERLY_ID = 7;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("tamberly", {{"wk.holder", "wordkit"}, {"tmb.scene_game", "tamberly"}}, &GameSingleton::exists) {}
  games::tamberly::SceneCover* cover() const { return dynamic_cast<games::tamberly::SceneCover*>(scene()); }
  games::tamberly::SceneEnd* end() const { return dynamic_cast<games::tamberly::SceneEnd*>(scene()); }
  // A tap at the centre, with no frame after it.
  void tapObject(rt::DisplayObject* o) {
    rt::Rectangle r = o->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  Player player() {
    return Player([this](rt::DisplayObject* o) { tapObject(o); }, [this](int n) { frames(n); });
  }
  // Map → building 7 → cover.
  void toCover() {
    if (tapName("adClose")) host->advance(200);  // an advertisement on the way back, when one shows
    ASSERT_NO_FATAL_FAILURE(enterGame<games::tamberly::Kva_tamberly>(TAMBERLY_ID));
    ASSERT_NE(cover(), nullptr);
  }
  // Cover → start → count-in → the first board open.
  void toPlay() {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  }
  // The back button, then yes: back on the map with nothing of the game left.
  void leave() override {
    ASSERT_NO_FATAL_FAILURE(AppFixture::leave());
    EXPECT_FALSE(games::wordkit::SoundPlayer::exists());
  }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score) { endShareAndBack<games::tamberly::SceneEnd>(score); }
};

TEST_F(AppTest, FromBuilding7EveryPairRightToTheResultTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  RecordProperty("score", score);
  resultShareAndBack(score);
}

TEST_F(AppTest, WrongPairsFirstEndWithTheLowerScore) {
  toPlay();
  Player p = player();
  p.playAll(true);
  for (auto& f : p.faults) ADD_FAILURE() << f;
  auto& g = *GameSingleton::I();
  int n = static_cast<int>(g.wordList.size());
  EXPECT_EQ(p.wrongs, n - 2);
  int score = 100 * n - 50 * (p.wrongs - 1);
  EXPECT_EQ(g.gameScore, score);
  EXPECT_TRUE(g.win);
  RecordProperty("score", score);
  resultShareAndBack(score);
}

TEST_F(AppTest, LeavingFromTheCoverAndFromPlayLeavesNothingBehind) {
  toCover();
  leave();
  toPlay();
  SceneGame* s = playScene();
  Card* en = s->cardLeftList.front().get();
  tapObject(en->content.get());
  tapObject(partnerOf(s, en)->content.get());
  for (int i = 0; i < 48 && !s->cardBoth; ++i) host->stepFrame();
  ASSERT_NE(s->cardBoth, nullptr);
  // The back button pauses the flight; no goes on with it.
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(GameSingleton::I()->pause);
  double y = s->cardBoth->y();
  host->advance(3000);
  EXPECT_EQ(s->cardBoth->y(), y);
  ASSERT_TRUE(tapName("no_btn"));
  host->advance(500);
  EXPECT_FALSE(GameSingleton::I()->pause);
  leave();
  // A second launch starts clean.
  toPlay();
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_TRUE(playScene()->cardBottomList.empty());
}

// The family unit, where every Chinese holds two meanings ("妈妈，母亲"):
// played to its last pair, each pair card in the bottom row shows its words
// on one line inside the card; and a picture of that row.
TEST_F(AppTest, PairCardsOfTwoMeaningsShowThemOnOneLineInTheBottomRow) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  // Covers drawn afresh until one draws the family unit.
  for (int i = 0; i < 50 && GameSingleton::I()->soundUrlBase != "lib2/que/en_cn/g2u4t1/"; ++i) {
    framework::manager::GameController::I()->showScene<games::tamberly::SceneCover>();
    frames(1);
  }
  ASSERT_EQ(GameSingleton::I()->soundUrlBase, "lib2/que/en_cn/g2u4t1/");
  ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  Player p = player();
  p.playAll(false);
  for (auto& f : p.faults) ADD_FAILURE() << f;
  SceneGame* s = playScene();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->cardBottomList.size(), 8u);
  for (auto& c : s->cardBottomList) {
    SCOPED_TRACE(c->wordVO->chinese);
    ASSERT_NE(c->wordVO->chinese.find("，"), std::string::npos);
    for (auto& f : textFaults(*c->content, host->stage())) ADD_FAILURE() << f;
  }
  ASSERT_TRUE(host->screenshot(std::string(TAMBERLY_OUT) + "/tamberly_pairs.png"));
}

// Pictures for a look by eye: the cover, play at its busiest (a line, a
// selected card, matched cards, a pair card at the middle and a full bottom
// row), and the result.
TEST_F(AppTest, LooksOfTheCoverThePlayAndTheResult) {
  toCover();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(std::string(TAMBERLY_OUT) + "/tamberly_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  for (int i = 0; i < 24 && !playScene(); ++i) host->stepFrame();
  Player p = player();
  ASSERT_TRUE(p.waitOpen());
  p.playBoard(false);
  ASSERT_TRUE(p.waitOpen());
  SceneGame* s = playScene();
  // Board 2: all but two pairs matched, a wrong line going out, then a pair card at the middle.
  for (std::size_t i = 0; i + 2 < s->cardLeftList.size(); ++i) {
    Card* en = s->cardLeftList[i].get();
    p.pair(en, partnerOf(s, en));
  }
  Card* en = s->cardLeftList[s->cardLeftList.size() - 2].get();
  Card* last = s->cardLeftList.back().get();
  tapObject(last->content.get());
  tapObject(partnerOf(s, en)->content.get());
  host->stepFrames(6);
  ASSERT_TRUE(host->screenshot(std::string(TAMBERLY_OUT) + "/tamberly_wrong.png"));
  for (int i = 0; i < 24 * 3 && s->card2; ++i) host->stepFrame();
  tapObject(partnerOf(s, en)->content.get());
  tapObject(en->content.get());
  for (int i = 0; i < 60 && !(s->cardBoth && s->cardBoth->y() == s->mid.y); ++i) host->stepFrame();
  tapObject(last->content.get());  // chosen while the pair card speaks
  ASSERT_TRUE(host->screenshot(std::string(TAMBERLY_OUT) + "/tamberly_play.png"));
  for (int i = 0; i < 24 * 8 && s->cardBoth; ++i) host->stepFrame();
  p.pair(last, partnerOf(s, last));
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  ASSERT_NE(end(), nullptr);
  host->advance(500);
  ASSERT_TRUE(host->screenshot(std::string(TAMBERLY_OUT) + "/tamberly_result.png"));
  for (auto& f : p.faults) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace tmbtest
