// The flying pigs in a stub host on the real question library: the cover's
// start, the count-in, a play of right wings only to the end scene, a play
// with wrong wings first that ends with a lower score, and leaving.
#include "GorrimayTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/gorrimay/Kva_gorrimay.h"
#include "games/gorrimay/SceneCover.h"
#include "games/gorrimay/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"

namespace grmtest {

using namespace framework;

class PlayTest : public GorrimayTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  games::gorrimay::SceneEnd* end() { return dynamic_cast<games::gorrimay::SceneEnd*>(scene()); }
  // Launches the game, starts the cover and runs the count-in.
  void toPlay(std::uint64_t seed) {
    runtime.seed(seed);
    host->launch(rt::make<games::gorrimay::Kva_gorrimay>());
    auto* cover = dynamic_cast<games::gorrimay::SceneCover*>(scene());
    ASSERT_NE(cover, nullptr);
    tapObject(cover->start_btn->content.get());
    for (int i = 0; i < 10 && !playScene(); ++i) frames(1);
    ASSERT_NE(playScene(), nullptr);
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    EXPECT_EQ(count("grm.s_bg"), 1);             // heard during the count-in
    EXPECT_EQ(playScene()->pigList.size(), 4u);  // level 1 stands during the count-in
    for (int i = 0; i < 200 && !playScene()->playing(); ++i) frames(1);
    ASSERT_TRUE(playScene()->playing());
    EXPECT_TRUE(manager::GameManager::I()->canClick);
    EXPECT_EQ(count("grm.s_level"), 1);
  }
  void toEnd() {
    for (int i = 0; i < 24 * 5 && !end(); ++i) frames(1);
    ASSERT_NE(end(), nullptr);
  }
};

TEST_F(PlayTest, RightWingsOnlyPlayFiveLevelsToTheHighestScore) {
  toPlay(7);
  auto& g = *GameSingleton::I();
  ASSERT_EQ(g.wordList.size(), 5u);
  Player player(stage(), [this](int n) { frames(n); });
  player.playToEnd(false);
  ASSERT_NE(playScene(), nullptr);
  EXPECT_TRUE(playScene()->isOver());
  EXPECT_TRUE(g.win);
  EXPECT_EQ(player.rights, 40);
  EXPECT_EQ(g.gameScore, 4000);
  EXPECT_EQ(count("grm.s_level"), 5);
  EXPECT_EQ(count("grm.s_right_one"), 40);
  EXPECT_EQ(count("grm.s_right"), 20);
  EXPECT_EQ(count("grm.s_wrong"), 0);
  EXPECT_EQ(count("sound_b_click2"), 40);  // one press a wing, no miss
  toEnd();
  EXPECT_EQ(end()->uiScore->score, 4000);
  EXPECT_EQ(count("sound_b_win"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), 4000);
  EXPECT_FALSE(games::wordkit::SoundPlayer::exists());
}

TEST_F(PlayTest, AWrongWingFirstOnEveryLevelEndsWithTheLowerScore) {
  toPlay(11);
  Player player(stage(), [this](int n) { frames(n); });
  player.playToEnd(true);
  auto& g = *GameSingleton::I();
  EXPECT_TRUE(g.win);  // the game cannot be lost
  EXPECT_EQ(player.wrongs, 5);
  EXPECT_EQ(count("grm.s_wrong"), 5);
  // The first wrong wing at 0 costs nothing; the other four cost 50 each.
  EXPECT_EQ(g.gameScore, 4000 - 4 * 50);
  toEnd();
  EXPECT_EQ(end()->uiScore->score, 3800);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), 3800);
  // Again from the end scene: a new cover, a new unit, a new play from 0.
  tapObject(end()->cover_btn->content.get());
  EXPECT_EQ(host->count("隐藏分享按钮"), 1);
  auto* cover = dynamic_cast<games::gorrimay::SceneCover*>(scene());
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  for (int i = 0; i < 10 && !playScene(); ++i) frames(1);
  ASSERT_NE(playScene(), nullptr);
  EXPECT_EQ(g.gameScore, 0);
  EXPECT_EQ(playScene()->step, 1);
}

TEST_F(PlayTest, LeavingDuringPlayEndsEveryPiece) {
  int before = liveBaseline();
  toPlay(17);
  Player player(stage(), [this](int n) { frames(n); });
  // A pig climbing, one waiting to take off, a wrong animation and a wing in flight.
  for (int i = 0; i < 6; ++i) player.place(true);
  frames(2);
  player.place(false);
  ASSERT_FALSE(playScene()->pigList.empty());
  host->end();
  EXPECT_FALSE(games::wordkit::SoundPlayer::exists());
  EXPECT_FALSE(GameSingleton::exists());
  bool bgStopped = false;
  for (const std::string& line : audio.log()) bgStopped |= line.rfind("stop grm.s_bg", 0) == 0;
  EXPECT_TRUE(bgStopped);
  expectAllGone(before);
}

TEST_F(PlayTest, LeavingFromTheEndSceneAndASecondLaunchStartClean) {
  int before = liveBaseline();
  toPlay(3);
  Player player(stage(), [this](int n) { frames(n); });
  player.playToEnd(false);
  toEnd();
  host->end();
  EXPECT_EQ(host->requests.back().first, "隐藏分享按钮");
  frames(48);
  host->requests.clear();
  EXPECT_EQ(rt::live::total(), before);
  audio.clearLog();
  toPlay(3);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_FALSE(GameSingleton::I()->pause);
  EXPECT_EQ(playScene()->step, 1);
}

}  // namespace grmtest
