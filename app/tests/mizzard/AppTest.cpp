// The real app on a headless host: walk to building 5, start the mosquito
// game from its cover, play to the result by reading which mosquito carries
// the asked word, find the score on the end scene and the share overlay, and
// go back to the map; a play with wrong taps first; the exit confirmation;
// and pictures of the cover, the busiest play and the result.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/mizzard/Kva_mizzard.h"
#include "games/mizzard/SceneEnd.h"
#include "rt/assets/Library.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/TreeDump.h"
#include "rt/io/Files.h"
#include "rt/native/Native.h"
#include "shell/Kelvara_Android.h"
#include "shell/Start.h"
#include "shell/com/display/map/UIMap2.h"
#include "shell/com/display/ui/game/UIGame.h"
#include "shell/com/manager/WindowManager.h"

namespace mzdtest {
namespace {

namespace fs = std::filesystem;
using shell::com::display::ui::game::UIGame;
constexpr int MIZZARD_ID = 5;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = (fs::temp_directory_path() / ("kelvara-mizzard-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name()))
               .string();
    fs::create_directories(base + "/storage");
    fs::create_directories(base + "/documents");
    host = std::make_unique<rt::host::HeadlessHost>(1024, 768);
    rt::native::Device::setProfile(*rt::native::DeviceProfile::named("android"));
    rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
    rt::io::setRoot(rt::io::Root::Storage, base + "/storage");
    rt::io::setRoot(rt::io::Root::Documents, base + "/documents");
    const std::string src = KELVARA_SOURCE_ROOT;
    for (auto [cls, dir] : {std::pair{"ui_map2", "/assets/shell"}, {"b_box", "/assets/framework"},
                            {"ui_game", "/assets/hostscreen"}, {"wk.holder", "/assets/wordkit"},
                            {"mzd.scene_game", "/assets/mizzard"}})
      if (!rt::assets::Library::hasClass(cls)) {
        ASSERT_TRUE(rt::assets::Library::loadAll(src + dir)) << rt::assets::Library::error();
      }
    root = shell::start(host->stage());
    host->advance(9000);
    ASSERT_NE(map(), nullptr);
  }
  void TearDown() override {
    shell::stop();
    root.reset();
    host.reset();
    std::error_code ec;
    fs::remove_all(base, ec);
  }
  shell::com::display::map::UIMap2* map() const {
    return dynamic_cast<shell::com::display::map::UIMap2*>(shell::com::manager::WindowManager::I().current());
  }
  UIGame* game() const { return dynamic_cast<UIGame*>(shell::com::manager::WindowManager::I().current()); }
  framework::display::ui::UISceneBase* scene() const { return framework::manager::SceneManager::I()->scene(); }
  games::mizzard::SceneEnd* end() const { return dynamic_cast<games::mizzard::SceneEnd*>(scene()); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) host->stepFrame();
  }
  Player player() {
    return Player(host->stage(), [this](int n) { frames(n); });
  }
  bool tapName(const std::string& name) {
    rt::DisplayObject* o = rt::host::ScriptRunner::findVisible(host->stage(), name);
    if (!o) return false;
    rt::Rectangle r = o->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    host->stepFrame();
    return true;
  }
  // Map → building 5 → cover.
  void toCover() {
    rt::Rectangle r = map()->building(MIZZARD_ID)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(dynamic_cast<games::mizzard::Kva_mizzard*>(game()->gameRoot()), nullptr);
  }
  // Map → building 5 → cover (with a look at it) → start → count-in.
  void toPlay(const std::string& coverShot = "") {
    ASSERT_NO_FATAL_FAILURE(toCover());
    host->advance(1000);
    if (!coverShot.empty()) {
      ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/" + coverShot));
    }
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score, const std::string& shot = "") {
    for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
    ASSERT_NE(end(), nullptr);
    EXPECT_EQ(end()->uiScore->score, score);
    host->advance(500);
    UIGame* g = game();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->share(), nullptr) << "the share overlay is on show";
    EXPECT_EQ(g->share()->score(), score);
    ASSERT_NE(g->share()->scoreText(), nullptr);
    EXPECT_EQ(g->share()->scoreText()->text(), "得分：" + std::to_string(score));
    host->advance(1000);
    tapName("adClose");  // the finished game's advertisement, when one shows
    host->advance(200);
    if (!shot.empty()) {
      ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/" + shot));
    }
    ASSERT_TRUE(tapName("back_btn"));
    host->advance(500);
    ASSERT_TRUE(tapName("yes_btn")) << rt::host::TreeDump::text(host->stage());
    host->stepFrame();
    ASSERT_NE(map(), nullptr) << "back on the map";
    EXPECT_FALSE(GameSingleton::exists()) << "the game was ended";
  }

  std::unique_ptr<rt::host::HeadlessHost> host;
  rt::Ref<shell::Kelvara_Android> root;
  std::string base;
};

TEST_F(AppTest, FromBuilding5ToAllRightTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  RecordProperty("score", score);
  resultShareAndBack(score);
}

TEST_F(AppTest, WrongTapsFirstEndWithTheLowerScoreAndItsCounters) {
  toPlay();
  Player p = player();
  SceneGame* s = playScene();
  int wrongs = 0;
  for (int q = 0; q < s->total; ++q) {
    for (int k = 0; k < 2; ++k, ++wrongs) ASSERT_TRUE(p.answer(false, k));
    ASSERT_TRUE(p.answer(true));
  }
  for (auto& f : p.faults) ADD_FAILURE() << f;
  ASSERT_EQ(playScene(), s);
  EXPECT_EQ(s->wrongScore->score, wrongs);
  EXPECT_EQ(s->rightScore->score, s->total);
  int score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, 100) << "two wrong taps take the 100 of the question before";
  EXPECT_LT(score, 100 * s->total);
  resultShareAndBack(score);
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay();
  Player p = player();
  Mosquito* m = pick(playScene(), false);
  p.tap(m);
  for (int i = 0; i < 24 * 5 && m->status() != Mosquito::FLYING; ++i) host->stepFrame();
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(playScene()->paused());
  rt::Point at = m->position();
  host->advance(3000);
  EXPECT_EQ(m->position(), at);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(500);
  EXPECT_FALSE(playScene()->paused());
  EXPECT_NE(m->position(), at);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_FALSE(GameSingleton::exists());
}

// Pictures for a look by eye: the cover, the play at its busiest (a mosquito
// biting the crying cow, the spray on the right one, the score flying up) and
// the result with the share overlay.
TEST_F(AppTest, LooksOfTheCoverThePlayAndTheResult) {
  toPlay("mizzard_cover.png");
  Player p = player();
  ASSERT_TRUE(p.answer(true));
  ASSERT_TRUE(p.answer(true));
  ASSERT_TRUE(p.waitOpen());
  SceneGame* s = playScene();
  ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/mizzard_question.png"));
  Mosquito* wrong = pick(s, false);
  p.tap(wrong);
  for (int i = 0; i < 24 * 5 && wrong->status() != Mosquito::BITING; ++i) host->stepFrame();
  frames(6);
  ASSERT_EQ(s->cow->status(), games::mizzard::Cow::CRYING);
  ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/mizzard_bite.png"));
  Mosquito* right = pick(s, true);
  ASSERT_TRUE(p.waitOpen());
  p.tap(right);
  for (int i = 0; i < 24 * 5 && !s->insecticide; ++i) host->stepFrame();
  frames(12);
  ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/mizzard_spray.png"));
  for (int i = 0; i < 24 * 5 && s->insecticide; ++i) host->stepFrame();
  frames(20);
  ASSERT_TRUE(host->screenshot(std::string(MIZZARD_OUT) + "/mizzard_dead.png"));
  while (playScene() && p.answer(true)) {
  }
  resultShareAndBack(GameSingleton::I()->gameScore, "mizzard_result.png");
}

}  // namespace
}  // namespace mzdtest
