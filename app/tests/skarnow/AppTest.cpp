// The real app on a headless host: walk to building 12, start the fish
// shooting from its cover, play to the result by aiming at the asked fish,
// find the score on the end scene and the share overlay, and go back to the
// map; and a play in which every shot misses.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/skarnow/GameSingleton.h"
#include "games/skarnow/Kva_skarnow.h"
#include "games/skarnow/SceneEnd.h"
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

namespace skntest {
namespace {

namespace fs = std::filesystem;
using shell::com::display::ui::game::UIGame;
constexpr int SKARNOW_ID = 12;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = (fs::temp_directory_path() / ("kelvara-skarnow-" + std::to_string(::getpid()) + "-" +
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
                            {"skn.scene_game", "/assets/skarnow"}})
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
  UIGame* game() const {
    return dynamic_cast<UIGame*>(shell::com::manager::WindowManager::I().current());
  }
  framework::display::ui::UISceneBase* scene() const { return framework::manager::SceneManager::I()->scene(); }
  SceneGame* play() const { return dynamic_cast<SceneGame*>(scene()); }
  games::skarnow::SceneEnd* end() const { return dynamic_cast<games::skarnow::SceneEnd*>(scene()); }
  bool tapName(const std::string& name) {
    rt::DisplayObject* o = rt::host::ScriptRunner::findVisible(host->stage(), name);
    if (!o) return false;
    rt::Rectangle r = o->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    host->stepFrame();
    return true;
  }
  // Map → building 12 → cover.
  void toCover() {
    rt::Rectangle r = map()->building(SKARNOW_ID)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(dynamic_cast<games::skarnow::Kva_skarnow*>(game()->gameRoot()), nullptr);
  }
  // Map → building 12 → cover → start → count-in.
  void toPlay() {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score) {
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

TEST_F(AppTest, FromBuilding12ToAWinTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  RecordProperty("score", score);
  resultShareAndBack(score);
}

TEST_F(AppTest, EveryShotMissesAndThePlayIsLost) {
  toPlay();
  Referee referee;
  Player player(host->stage(), [this](int n) {
    for (int i = 0; i < n; ++i) host->stepFrame();
  });
  while (play() && !play()->isOver) {
    player.miss();
    for (int i = 0; i < 20; ++i) host->stepFrame();
  }
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(referee.hurts + referee.kills + referee.asked, 0);
  EXPECT_FALSE(GameSingleton::I()->win);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->hp->curTime(), 100);
  resultShareAndBack(0);
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay();
  for (int i = 0; i < 24 * 10 && Fish::list.empty(); ++i) host->stepFrame();
  ASSERT_FALSE(Fish::list.empty());
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(GameSingleton::I()->pause);
  rt::Ref<Fish> f = Fish::list.front();
  double x = f->x();
  double t = play()->timer->curTime();
  host->advance(3000);
  EXPECT_EQ(f->x(), x);
  EXPECT_EQ(play()->timer->curTime(), t);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(500);
  EXPECT_FALSE(GameSingleton::I()->pause);
  EXPECT_LT(f->x(), x);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_FALSE(GameSingleton::exists());
  EXPECT_TRUE(Fish::list.empty());
  EXPECT_TRUE(games::skarnow::Bullet::list.empty());
}

// Pictures for a look by eye: play with fish, words and a shell in flight, and the result.
TEST_F(AppTest, LooksOfThePlayAndTheResult) {
  toPlay();
  Player player(host->stage(), [this](int n) {
    for (int i = 0; i < n; ++i) host->stepFrame();
  });
  while (play() && !play()->isOver && play()->timer->curTime() < 40)
    if (!player.shoot()) host->stepFrame();
  // Hold fire until several fish with their words are in view.
  auto inView = [] {
    int n = 0;
    for (auto& f : Fish::list) n += f->x() < 960;
    return n;
  };
  for (int i = 0; i < 24 * 10 && play() && !play()->isOver && inView() < 4; ++i) host->stepFrame();
  ASSERT_TRUE(play() && !play()->isOver);
  rt::Point w = play()->dudu->position();
  rt::Point p = Player::at(play(), w, -80);
  host->stage().pointerDown(p.x, p.y);
  for (int i = 0; i < 6; ++i) host->stepFrame();
  host->stage().pointerUp(p.x, p.y);
  for (int i = 0; i < 3; ++i) host->stepFrame();
  p = Player::at(play(), w, -25);
  host->stage().pointerDown(p.x, p.y);
  for (int i = 0; i < 12; ++i) host->stepFrame();
  ASSERT_TRUE(host->screenshot(std::string(SKARNOW_OUT) + "/skarnow_play.png"));
  host->stage().pointerUp(p.x, p.y);
  while (play() && !play()->isOver)
    if (!player.shoot()) host->stepFrame();
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(std::string(SKARNOW_OUT) + "/skarnow_result.png"));
}

}  // namespace
}  // namespace skntest
