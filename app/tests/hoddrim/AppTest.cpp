// The real app on a headless host: walk to building 11, set up two people and
// a computer, race to a win by tapping the dice (and the wheel), see the win
// box and the share overlay, and go back to the cover and the map; and leave a
// race from the quit box and from the exit confirmation. Pictures of the
// screens are kept for a look by eye.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "framework/Framework.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/Kva_hoddrim.h"
#include "games/hoddrim/box/BoxLottery.h"
#include "games/hoddrim/box/BoxQuitGame.h"
#include "games/hoddrim/box/BoxWin.h"
#include "games/hoddrim/display/Player.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/manager/MovieManager.h"
#include "games/hoddrim/scene/SceneCover.h"
#include "games/hoddrim/scene/SceneGame.h"
#include "games/hoddrim/scene/SceneSelectMap.h"
#include "games/hoddrim/scene/SceneSelectPlayer.h"
#include "games/hoddrim/vo/GameVO.h"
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

namespace hdmtest {
namespace {

namespace fs = std::filesystem;
using namespace games::hoddrim;
using framework::manager::BoxManager;
using framework::manager::GameManager;
using shell::com::display::ui::game::UIGame;
constexpr int HODDRIM_ID = 11;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = (fs::temp_directory_path() / ("kelvara-hoddrim-" + std::to_string(::getpid()) + "-" +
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
                            {"hdm.scene_game", "/assets/hoddrim"}})
      if (!rt::assets::Library::hasClass(cls)) {
        ASSERT_TRUE(rt::assets::Library::loadAll(src + dir)) << rt::assets::Library::error();
      }
    root = shell::start(host->stage());
    host->advance(9000);
    host->runtime().seed(2024);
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
  template <class T>
  T* at() const {
    return game() ? dynamic_cast<T*>(framework::manager::SceneManager::I()->scene()) : nullptr;
  }
  framework::display::box::BoxBase* box() const { return game() ? BoxManager::I()->box() : nullptr; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) host->stepFrame();
  }
  void tapAt(rt::DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    rt::Rectangle r = o->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    host->stepFrame();
  }
  bool tapName(const std::string& name) {
    rt::DisplayObject* o = rt::host::ScriptRunner::findVisible(host->stage(), name);
    if (!o) return false;
    tapAt(o);
    return true;
  }
  void shot(const std::string& name) { ASSERT_TRUE(host->screenshot(std::string(HODDRIM_OUT) + "/" + name + ".png")); }
  // Map → building 11 → the race's cover.
  void toCover() {
    rt::Rectangle r = map()->building(HODDRIM_ID)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(dynamic_cast<Kva_hoddrim*>(game()->gameRoot()), nullptr);
    ASSERT_NE(at<scene::SceneCover>(), nullptr);
  }
  // Cover → figures 1 and 2 as people, 3 as the computer → board 3 → the race.
  void toRace(bool pictures = false) {
    ASSERT_TRUE(tapName("start_btn"));
    ASSERT_NE(at<scene::SceneSelectPlayer>(), nullptr);
    for (const char* man : {"man1", "man2", "man3", "man3"}) ASSERT_TRUE(tapName(man));
    auto& b = at<scene::SceneSelectPlayer>()->buttons;
    EXPECT_EQ(b[0]->type(), vo::PlayerVO::TYPE_PLAYER);
    EXPECT_EQ(b[1]->type(), vo::PlayerVO::TYPE_PLAYER);
    EXPECT_EQ(b[2]->type(), vo::PlayerVO::TYPE_PC);
    if (pictures) shot("hoddrim_players");
    ASSERT_TRUE(tapName("start_btn"));
    ASSERT_NE(at<scene::SceneSelectMap>(), nullptr);
    ASSERT_TRUE(tapName("map3"));
    if (pictures) shot("hoddrim_boards");
    ASSERT_TRUE(tapName("start_btn"));
    ASSERT_NE(at<scene::SceneGame>(), nullptr);
    EXPECT_EQ(vo::GameVO::I()->playerList.size(), 3u);
    EXPECT_EQ(vo::GameVO::I()->mapVO->id, 3);
  }
  bool personMayThrow() const {
    auto* s = at<scene::SceneGame>();
    return s && !box() && GameManager::I()->canClick && s->dice_btn->content->mouseEnabled();
  }
  // One step of a child at the race: the dice on a person's turn, the wheel's two taps.
  void child() {
    if (personMayThrow()) {
      ++throws;
      tapAt(at<scene::SceneGame>()->dice_btn->content.get());
      return;
    }
    if (auto* wheel = dynamic_cast<box::BoxLottery*>(box()); wheel && !wheel->isPC()) {
      if (wheel->status() == 1) {
        ++wheels;
        tapAt(wheel->play_mc);
      } else if (wheel->status() == 2) {
        frames(12);
        tapAt(wheel->play_mc);
      }
    }
    host->stepFrame();
  }

  std::unique_ptr<rt::host::HeadlessHost> host;
  rt::Ref<shell::Kelvara_Android> root;
  std::string base;
  int throws = 0, wheels = 0;
};

TEST_F(AppTest, FromBuilding11TwoPeopleAndAComputerRaceToAWinAndBackToTheMap) {
  toCover();
  toRace();
  EXPECT_FALSE(GameManager::I()->canClick) << "the count-in";
  for (int i = 0; i < 24 * 60 * 30 && !dynamic_cast<box::BoxWin*>(box()); ++i) child();
  auto* win = dynamic_cast<box::BoxWin*>(box());
  ASSERT_NE(win, nullptr) << rt::host::TreeDump::text(host->stage());
  EXPECT_GT(throws, 5) << "the people threw by tapping";
  vo::PlayerVO* winner = manager::DiceGameManager::I()->current();
  ASSERT_NE(winner, nullptr);
  EXPECT_EQ(winner->player->step, static_cast<int>(vo::GameVO::I()->mapVO->road.size()) - 1);
  EXPECT_EQ(win->icon->currentFrame(), winner->id);
  RecordProperty("winner", winner->id);
  RecordProperty("throws", throws);
  // The share overlay without a score.
  host->advance(300);
  ASSERT_NE(game()->share(), nullptr);
  EXPECT_EQ(game()->share()->score(), -1);
  EXPECT_EQ(game()->share()->scoreText()->text(), "胜利！");
  host->advance(3000);
  tapName("adClose");  // the finished game's advertisement, when one shows
  host->advance(200);
  ASSERT_TRUE(win->cover_btn->visible());
  tapAt(win->cover_btn);
  ASSERT_NE(at<scene::SceneCover>(), nullptr) << "the win box leads to the cover";
  EXPECT_EQ(game()->share(), nullptr);
  EXPECT_FALSE(vo::GameVO::exists());
  // The cover's back button and the exit confirmation lead to the map.
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(300);
  ASSERT_TRUE(tapName("yes_btn")) << rt::host::TreeDump::text(host->stage());
  host->stepFrame();
  ASSERT_NE(map(), nullptr) << "back on the map";
  EXPECT_FALSE(GameSingleton::exists());
}

TEST_F(AppTest, ARaceIsLeftFromTheQuitBoxAndFromTheExitConfirmation) {
  toCover();
  toRace();
  for (int i = 0; i < 24 * 30 && !personMayThrow(); ++i) host->stepFrame();
  ASSERT_TRUE(personMayThrow());
  // The race's own back button: the quit box, whose yes ends the race at the cover.
  tapAt(at<scene::SceneGame>()->back_btn->content.get());
  auto* quit = dynamic_cast<box::BoxQuitGame*>(box());
  ASSERT_NE(quit, nullptr);
  tapAt(quit->yes_btn);
  ASSERT_NE(at<scene::SceneCover>(), nullptr);
  EXPECT_FALSE(vo::GameVO::exists());
  EXPECT_FALSE(manager::DiceGameManager::exists());
  // A new race, left mid-way from the framework's back button.
  toRace();
  for (int i = 0; i < 24 * 30 && !personMayThrow(); ++i) host->stepFrame();
  tapAt(at<scene::SceneGame>()->dice_btn->content.get());
  for (int i = 0; i < 24 * 60 && !personMayThrow(); ++i) child();
  ASSERT_TRUE(personMayThrow());
  auto& gameBack = framework::manager::GameBoxManager::I()->gameBox->back_btn;
  tapAt(gameBack->content.get());
  host->advance(300);
  ASSERT_TRUE(tapName("yes_btn")) << rt::host::TreeDump::text(host->stage());
  host->stepFrame();
  ASSERT_NE(map(), nullptr) << "back on the map";
  EXPECT_FALSE(GameSingleton::exists());
  EXPECT_FALSE(vo::GameVO::exists());
  EXPECT_FALSE(manager::DiceGameManager::exists());
  EXPECT_FALSE(manager::MovieManager::exists());
  // A second launch starts clean, on its cover.
  host->advance(1000);
  toCover();
  EXPECT_FALSE(vo::GameVO::exists());
}

// Pictures for a look by eye: the cover, the help, the choices, the race with a
// cut-scene and with the wheel, and the win with the share overlay.
TEST_F(AppTest, LooksOfTheScreens) {
  toCover();
  shot("hoddrim_cover");
  ASSERT_TRUE(tapName("help_btn"));
  shot("hoddrim_help");
  ASSERT_TRUE(tapName("back_btn"));
  ASSERT_NE(at<scene::SceneCover>(), nullptr);
  toRace(true);
  host->advance(3500);
  shot("hoddrim_race");
  bool movie = false, wheel = false;
  for (int i = 0; i < 24 * 60 * 30 && !dynamic_cast<box::BoxWin*>(box()); ++i) {
    child();
    auto* m = manager::MovieManager::exists() ? manager::MovieManager::I()->last() : nullptr;
    if (!movie && m && m->playing() && m->currentFrame() > 20) {
      shot("hoddrim_movie");
      movie = true;
    }
    if (auto* w = dynamic_cast<box::BoxLottery*>(box()); !wheel && w && w->status() == 5) {
      shot("hoddrim_wheel");
      wheel = true;
    }
  }
  ASSERT_NE(dynamic_cast<box::BoxWin*>(box()), nullptr);
  host->advance(3500);
  tapName("adClose");
  host->advance(200);
  shot("hoddrim_win");
  EXPECT_TRUE(movie);
  EXPECT_TRUE(wheel);
}

}  // namespace
}  // namespace hdmtest
