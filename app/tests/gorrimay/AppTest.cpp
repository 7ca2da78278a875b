// The real app on a headless host: walk to building 10, start the flying pigs
// from its cover, drag every wing onto its pig to the end scene, find the
// score there and on the share overlay, and go back to the map; a play with a
// wrong wing first on every level; the back buttons of the cover and of the
// play; and pictures of the cover, the play at its busiest and the result.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Play.h"
#include "framework/Framework.h"
#include "games/gorrimay/Kva_gorrimay.h"
#include "games/gorrimay/SceneCover.h"
#include "games/gorrimay/SceneEnd.h"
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

namespace grmtest {
namespace {

namespace fs = std::filesystem;
using shell::com::display::ui::game::UIGame;
constexpr int GORRIMAY_ID = 10;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = (fs::temp_directory_path() / ("kelvara-gorrimay-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name()))
               .string();
    fs::create_directories(base + "/storage");
    fs::create_directories(base + "/documents");
    host = std::make_unique<rt::host::HeadlessHost>(1024, 768);
    host->runtime().seed(29);
    rt::native::Device::setProfile(*rt::native::DeviceProfile::named("android"));
    rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
    rt::io::setRoot(rt::io::Root::Storage, base + "/storage");
    rt::io::setRoot(rt::io::Root::Documents, base + "/documents");
    const std::string src = KELVARA_SOURCE_ROOT;
    for (auto [cls, dir] : {std::pair{"ui_map2", "/assets/shell"}, {"b_box", "/assets/framework"},
                            {"ui_game", "/assets/hostscreen"}, {"wk.holder", "/assets/wordkit"},
                            {"grm.scene_game", "/assets/gorrimay"}})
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
  games::gorrimay::SceneEnd* end() const { return dynamic_cast<games::gorrimay::SceneEnd*>(scene()); }
  games::gorrimay::SceneCover* cover() const { return dynamic_cast<games::gorrimay::SceneCover*>(scene()); }
  bool tapName(const std::string& name) {
    rt::DisplayObject* o = rt::host::ScriptRunner::findVisible(host->stage(), name);
    if (!o) return false;
    rt::Rectangle r = o->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    host->stepFrame();
    return true;
  }
  Player player() {
    return Player(host->stage(), [this](int n) {
      for (int i = 0; i < n; ++i) host->stepFrame();
    });
  }
  // Map → building 10 → its cover.
  void toCover() {
    rt::Rectangle r = map()->building(GORRIMAY_ID)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(dynamic_cast<games::gorrimay::Kva_gorrimay*>(game()->gameRoot()), nullptr);
    ASSERT_NE(cover(), nullptr);
  }
  // Cover → start → count-in.
  void toPlay() {
    toCover();
    ASSERT_TRUE(tapName("start_btn")) << rt::host::TreeDump::text(host->stage());
    for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host->stepFrame();
    ASSERT_TRUE(playScene() && playScene()->playing()) << rt::host::TreeDump::text(host->stage());
  }
  // Back button → yes: the map, and nothing of the game left.
  void leave() {
    ASSERT_TRUE(tapName("back_btn"));
    host->advance(500);
    ASSERT_TRUE(tapName("yes_btn")) << rt::host::TreeDump::text(host->stage());
    host->stepFrame();
    ASSERT_NE(map(), nullptr) << "back on the map";
    EXPECT_FALSE(GameSingleton::exists()) << "the game was ended";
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
    leave();
  }

  std::unique_ptr<rt::host::HeadlessHost> host;
  rt::Ref<shell::Kelvara_Android> root;
  std::string base;
};

TEST_F(AppTest, FromBuilding10ToTheBestScoreTheShareOverlayAndBackToTheMap) {
  toPlay();
  Player p = player();
  p.playToEnd(false);
  ASSERT_NE(playScene(), nullptr);
  EXPECT_TRUE(playScene()->isOver());
  EXPECT_TRUE(GameSingleton::I()->win);
  EXPECT_EQ(p.rights, 40);
  EXPECT_EQ(GameSingleton::I()->gameScore, 4000);
  resultShareAndBack(4000);
}

TEST_F(AppTest, AWrongWingFirstOnEveryLevelEndsWithTheLowerScore) {
  toPlay();
  Player p = player();
  p.playToEnd(true);
  ASSERT_NE(playScene(), nullptr);
  EXPECT_TRUE(GameSingleton::I()->win);
  EXPECT_EQ(p.wrongs, 5);
  EXPECT_EQ(GameSingleton::I()->gameScore, 3800);
  resultShareAndBack(3800);
}

TEST_F(AppTest, TheCoversBackButtonReturnsToTheMap) {
  toCover();
  leave();
  // A second launch starts clean from its cover.
  host->advance(1000);
  tapName("adClose");  // the advertisement after leaving, when one shows
  host->advance(200);
  toCover();
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  leave();
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay();
  Player p = player();
  // A pig climbing off when the child presses the back button.
  Pig* pig = playScene()->pigList[0].get();
  for (int kind : {1, 2})
    for (auto& w : playScene()->wingList)
      if (w->id == kind && Player::free(*w) && w->word == wants(*pig, kind)) {
        p.drag(*w, pig->position());
        break;
      }
  for (int i = 0; i < 24 && pig->status() != 3; ++i) host->stepFrame();
  ASSERT_EQ(pig->status(), 3);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(GameSingleton::I()->pause);
  double y = pig->y();
  host->advance(3000);
  EXPECT_EQ(pig->y(), y);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(200);
  EXPECT_FALSE(GameSingleton::I()->pause);
  EXPECT_LT(pig->y(), y);
  leave();
}

// Pictures for a look by eye: the cover, the play at its busiest, the result.
TEST_F(AppTest, LooksOfTheCoverThePlayAndTheResult) {
  toCover();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(std::string(GORRIMAY_OUT) + "/gorrimay_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host->stepFrame();
  SceneGame* s = playScene();
  ASSERT_TRUE(s && s->playing());
  Player p = player();
  // One pig with both wings about to fly, one with its initial, one shaking
  // after a wrong wing, and a wing held over the last pig.
  auto give = [&](Pig& pig, int kind, bool right) {
    for (auto& w : s->wingList)
      if (w->id == kind && Player::free(*w) && (w->word == wants(pig, kind)) == right && !pig.hasWing(kind))
        return p.drag(*w, pig.position());
  };
  give(*s->pigList[0], 1, true);
  give(*s->pigList[0], 2, true);
  give(*s->pigList[1], 1, true);
  for (int i = 0; i < 8; ++i) host->stepFrame();
  give(*s->pigList[2], 2, false);
  host->stepFrame();
  Pig& last = *s->pigList[3];
  for (auto& w : s->wingList)
    if (w->id == 1 && Player::free(*w) && w->word == wants(last, 1)) {
      rt::Point a = Player::onStage(w->position());
      rt::Point b = Player::onStage({last.x() - 30, last.y() + 150});
      host->stage().pointerDown(a.x, a.y);
      host->stepFrame();
      host->stage().pointerMove(b.x, b.y);
      host->stepFrame();
      break;
    }
  ASSERT_TRUE(host->screenshot(std::string(GORRIMAY_OUT) + "/gorrimay_play.png"));
  for (int i = 0; i < 12; ++i) host->stepFrame();
  ASSERT_TRUE(host->screenshot(std::string(GORRIMAY_OUT) + "/gorrimay_fly.png"));
  rt::Point b = Player::onStage({last.x(), last.y()});
  host->stage().pointerMove(b.x, b.y);
  host->stage().pointerUp(b.x, b.y);
  p.playToEnd(false);
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(std::string(GORRIMAY_OUT) + "/gorrimay_result.png"));
}

}  // namespace
}  // namespace grmtest
