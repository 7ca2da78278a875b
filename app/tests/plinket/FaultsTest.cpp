// The cover's guards as the sentence bridge needs them: its loading indicator
// goes away as soon as the text is read, so its buttons show again while the
// recordings load. A second start press is ignored in either phase, help does
// not open then, and completions of a game that was left reach nothing.
#include "Play.h"
#include "PlinketTest.h"
#include "framework/Framework.h"
#include "games/plinket/Kva_plinket.h"
#include "games/plinket/SceneCover.h"
#include "games/wordkit/SoundPlayer.h"

namespace plktest {

using namespace framework;
using games::wordkit::SoundPlayer;

class FaultsTest : public PlinketTest {
 protected:
  games::plinket::SceneCover* cover() {
    return dynamic_cast<games::plinket::SceneCover*>(manager::SceneManager::I()->scene());
  }
  void launchAndStart(std::uint64_t seed) {
    runtime.seed(seed);
    host->launch(rt::make<games::plinket::Kva_plinket>());
    ASSERT_NE(cover(), nullptr);
    tapObject(cover()->start_btn->content.get());
  }
  // Frames until the play scene stands; then a second look that it stays the same one.
  void expectOnePlayScene() {
    for (int i = 0; i < 10 && !playScene(); ++i) frames(1);
    SceneGame* s = playScene();
    ASSERT_NE(s, nullptr);
    frames(30);
    EXPECT_EQ(playScene(), s) << "no second play scene replaced the first";
    EXPECT_EQ(count("plk.s_bg"), 1);
    ASSERT_TRUE(SoundPlayer::exists());
    EXPECT_EQ(SoundPlayer::I()->readsInFlight(), 0u);
    EXPECT_EQ(SoundPlayer::I()->dict.size(), GameSingleton::I()->wordList.size()) << "every recording of the unit";
  }
};

TEST_F(FaultsTest, ASecondStartAndHelpWhileTheUnitLoadsAreIgnored) {
  // 0 frames: the text is being read; 1 frame: the recordings are.
  for (int phase : {0, 1}) {
    SCOPED_TRACE(phase);
    launchAndStart(31);
    frames(phase);
    ASSERT_TRUE(cover()->loading());
    EXPECT_EQ(manager::LoadingManager::I()->loading() == nullptr, phase == 1);
    std::size_t reads = phase ? SoundPlayer::I()->readsInFlight() : 0;
    tapObject(cover()->start_btn->content.get());
    tapObject(cover()->help_btn->content.get());
    EXPECT_EQ(count("sound_b_click"), 1) << "only the first press answered";
    EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
    if (phase) {
      EXPECT_EQ(SoundPlayer::I()->readsInFlight(), reads) << "no second preload";
    }
    expectOnePlayScene();
    host->end();
    audio.clearLog();
    host->requests.clear();
  }
}

TEST_F(FaultsTest, CompletionsOfAGameLeftWhileLoadingReachNothingOfTheNextLaunch) {
  for (int phase : {0, 1}) {
    SCOPED_TRACE(phase);
    launchAndStart(41);
    frames(phase);
    host->end();  // left while loading; its reads are still under way
    EXPECT_FALSE(GameSingleton::exists());
    audio.clearLog();
    launchAndStart(42);
    expectOnePlayScene();
    EXPECT_EQ(playScene()->step, 1);
    EXPECT_EQ(host->count("弹出提示框"), 0);
    host->end();
    audio.clearLog();
    host->requests.clear();
  }
}

TEST_F(FaultsTest, CloudsCannotBeDraggedDuringTheCountIn) {
  launchAndStart(43);
  for (int i = 0; i < 10 && !playScene(); ++i) frames(1);
  SceneGame* s = playScene();
  ASSERT_NE(s, nullptr);
  ASSERT_FALSE(manager::GameManager::I()->canClick);
  Cloud* c = s->cloudList.front().get();
  rt::Point at = stageOf(*c);
  stage().pointerDown(at.x, at.y);
  EXPECT_FALSE(c->dragging());
  stage().pointerUp(at.x, at.y);
  for (int i = 0; i < 200 && !manager::GameManager::I()->canClick; ++i) frames(1);
  ASSERT_TRUE(manager::GameManager::I()->canClick);
  stage().pointerDown(at.x, at.y);
  EXPECT_TRUE(c->dragging());
  stage().pointerUp(at.x, at.y);
}

}  // namespace plktest
