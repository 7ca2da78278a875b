// The real app on a headless host: walk to building 8, go through the idiom
// grid's cover, difficulty and draw, fill the puzzle by reading the tiles in
// the display tree, find the score on the end scene and the share overlay,
// and go back to the map; a play that runs out of its 60 seconds; leaving
// from play through the exit confirmation; and pictures of every screen.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Play.h"
#include "framework/Framework.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/Kva_quillop.h"
#include "games/quillop/scene/SceneEnd.h"
#include "games/quillop/scene/SceneRandWord.h"
#include "games/quillop/utils/MapUtil.h"
#include "games/quillop/vo/MapData.h"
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

namespace qlptest {
namespace {

namespace fs = std::filesystem;
using games::quillop::GameSingleton;
using shell::com::display::ui::game::UIGame;
constexpr int QUILLOP_ID = 8;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = (fs::temp_directory_path() / ("kelvara-quillop-" + std::to_string(::getpid()) + "-" +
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
                            {"qlp.scene_game", "/assets/quillop"}})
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
  games::quillop::scene::SceneEnd* end() const { return dynamic_cast<games::quillop::scene::SceneEnd*>(scene()); }
  bool tapName(const std::string& name) {
    rt::DisplayObject* o = rt::host::ScriptRunner::findVisible(host->stage(), name);
    if (!o) return false;
    rt::Rectangle r = o->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    host->stepFrame();
    return true;
  }
  void shot(const std::string& name) {
    ASSERT_TRUE(host->screenshot(std::string(QUILLOP_OUT) + "/quillop_" + name + ".png"));
  }
  Player player() {
    return Player(host->stage(), [this](int n) {
      for (int i = 0; i < n; ++i) host->stepFrame();
    });
  }
  // Map → building 8 → the cover.
  void toCover() {
    rt::Rectangle r = map()->building(QUILLOP_ID)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(dynamic_cast<games::quillop::Kva_quillop*>(game()->gameRoot()), nullptr);
    ASSERT_NE(rt::host::ScriptRunner::findVisible(host->stage(), "qlp.scene_cover"), nullptr);
  }
  // Cover → difficulty → draw → play, through the count-in.
  void toPlay(const char* level) {
    toCover();
    ASSERT_TRUE(tapName("start_btn"));
    ASSERT_TRUE(tapName(level)) << rt::host::TreeDump::text(host->stage());
    ASSERT_NE(dynamic_cast<games::quillop::scene::SceneRandWord*>(scene()), nullptr);
    ASSERT_TRUE(tapName("start_btn"));
    for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host->stepFrame();
    ASSERT_TRUE(playScene() && playScene()->playing()) << rt::host::TreeDump::text(host->stage());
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
    host->advance(1500);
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

TEST_F(AppTest, FromBuilding8ToAFilledGridTheShareOverlayAndBackToTheMap) {
  toPlay("l2");
  SceneGame* s = playScene();
  int blanks = static_cast<int>(s->ansList.size());
  EXPECT_EQ(blanks, games::quillop::utils::MapUtil::blanks(GameSingleton::I()->mapVO->count(), 2));
  Player p = player();
  while (p.fillOne()) {
  }
  EXPECT_EQ(p.drops, blanks);
  EXPECT_TRUE(GameSingleton::I()->win);
  EXPECT_EQ(GameSingleton::I()->gameScore, 100 * blanks);
  ASSERT_NO_FATAL_FAILURE(resultShareAndBack(100 * blanks));
}

TEST_F(AppTest, APlayThatRunsOutOfItsMinuteIsLost) {
  toPlay("l1");
  Player p = player();
  ASSERT_TRUE(p.fillOne());
  ASSERT_TRUE(p.missOne());
  ASSERT_TRUE(p.missOne());
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  for (int i = 0; i < 24 * 62 && playScene() && !playScene()->isOver(); ++i) host->stepFrame();
  ASSERT_NE(playScene(), nullptr);
  EXPECT_TRUE(playScene()->isOver());
  EXPECT_FALSE(GameSingleton::I()->win);
  ASSERT_NO_FATAL_FAILURE(resultShareAndBack(0));
}

TEST_F(AppTest, TheExitConfirmationFromPlayNoResumesYesLeavesForTheMap) {
  toPlay("l3");
  SceneGame* s = playScene();
  host->advance(2000);
  double t = s->timer->curTime();
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(3000);
  EXPECT_EQ(s->timer->curTime(), t);
  ASSERT_TRUE(tapName("no_btn"));
  host->advance(2100);
  EXPECT_LT(s->timer->curTime(), t);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_FALSE(GameSingleton::exists());
  // The cover's way back leaves too.
  host->advance(1000);
  tapName("adClose");
  toCover();
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  EXPECT_NE(map(), nullptr);
}

// Pictures for a look by eye: every screen, the play at its busiest.
TEST_F(AppTest, LooksOfEveryScreen) {
  toCover();
  host->advance(500);
  shot("cover");
  ASSERT_TRUE(tapName("start_btn"));
  host->advance(200);
  shot("difficulty");
  ASSERT_TRUE(tapName("l3"));
  host->advance(200);
  shot("draw");
  // The largest grid (8 rows of 10) with the most tiles (15).
  GameSingleton::I()->mapVO = games::quillop::vo::MapData::makeMap(games::quillop::vo::builtInPuzzles().at(39));
  ASSERT_TRUE(tapName("start_btn"));
  host->advance(300);
  shot("countin");
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host->stepFrame();
  SceneGame* s = playScene();
  ASSERT_TRUE(s && s->playing());
  shot("play_start");
  // Half filled, a wrong drop flying home with its -50, a right one's +100 rising, a tile held.
  Player p = player();
  for (int i = 0; i < static_cast<int>(s->ansList.size()) / 2 - 1; ++i) ASSERT_TRUE(p.fillOne());
  ASSERT_TRUE(p.missOne());
  ASSERT_TRUE(p.fillOne());
  host->stepFrames(6);
  GripAns* held = nullptr;
  for (auto& t : s->ansList)
    if (isFree(*t)) held = t.get();
  ASSERT_NE(held, nullptr);
  rt::Point from = Player::onStage(*held);
  host->stage().pointerDown(from.x, from.y);
  host->stage().pointerMove(from.x - 260, from.y + 120);
  host->stepFrames(2);
  shot("play");
  host->stage().pointerUp(from.x - 260, from.y + 120);
  host->stepFrames(8);
  ASSERT_TRUE(tapName("help_btn"));
  host->stepFrames(2);
  shot("help");
  ASSERT_TRUE(tapName("close_btn"));
  while (p.fillOne()) {
  }
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  ASSERT_NE(end(), nullptr);
  host->stepFrames(10);
  shot("win");
  host->advance(1500);
  tapName("adClose");  // the finished game's advertisement, when one shows
  host->advance(200);
  shot("result");
}

}  // namespace
}  // namespace qlptest
