// The real app on a headless host: walk to building 2, choose a difficulty
// on the spelling machine's cover, play every word to the result by reading
// the next blank's letter, find the score on the end scene and the share
// overlay, and go back to the map; a play with wrong letters first; the back
// button during play; and pictures of the game for a look.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/vorpley/Kva_vorpley.h"
#include "games/vorpley/SceneCover.h"
#include "games/vorpley/SceneEnd.h"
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

namespace vrptest {
namespace {

namespace fs = std::filesystem;
using shell::com::display::ui::game::UIGame;
constexpr int VORPLEY_ID = 2;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = (fs::temp_directory_path() / ("kelvara-vorpley-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name()))
               .string();
    fs::create_directories(base + "/storage");
    fs::create_directories(base + "/documents");
    host = std::make_unique<rt::host::HeadlessHost>(1024, 768);
    host->runtime().seed(11);
    rt::native::Device::setProfile(*rt::native::DeviceProfile::named("android"));
    rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
    rt::io::setRoot(rt::io::Root::Storage, base + "/storage");
    rt::io::setRoot(rt::io::Root::Documents, base + "/documents");
    const std::string src = KELVARA_SOURCE_ROOT;
    for (auto [cls, dir] : {std::pair{"ui_map2", "/assets/shell"}, {"b_box", "/assets/framework"},
                            {"ui_game", "/assets/hostscreen"}, {"wk.holder", "/assets/wordkit"},
                            {"vrp.scene_game", "/assets/vorpley"}})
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
  SceneGame* play() const { return playScene(); }
  games::vorpley::SceneEnd* end() const { return dynamic_cast<games::vorpley::SceneEnd*>(scene()); }
  games::vorpley::SceneCover* cover() const { return dynamic_cast<games::vorpley::SceneCover*>(scene()); }
  bool tapName(const std::string& name) {
    rt::DisplayObject* o = rt::host::ScriptRunner::findVisible(host->stage(), name);
    if (!o) return false;
    rt::Rectangle r = o->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    host->stepFrame();
    return true;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) host->stepFrame();
  }
  // Map → building 2 → its cover.
  void toCover() {
    rt::Rectangle r = map()->building(VORPLEY_ID)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(dynamic_cast<games::vorpley::Kva_vorpley*>(game()->gameRoot()), nullptr);
    ASSERT_NE(cover(), nullptr);
  }
  // The cover's difficulty, start, the count-in.
  void toPlay(int difficult) {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host, difficult));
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
  Player player() {
    return Player(host->stage(), [this](int n) { frames(n); });
  }

  std::unique_ptr<rt::host::HeadlessHost> host;
  rt::Ref<shell::Kelvara_Android> root;
  std::string base;
};

TEST_F(AppTest, FromBuilding2ThroughEveryWordToTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  RecordProperty("score", score);
  resultShareAndBack(score);
}

TEST_F(AppTest, WrongLettersFirstEndWithTheLowerScore) {
  toPlay(1);
  Referee referee;
  Player p = player();
  int total = play()->totalStep;
  p.playToEnd(1);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_EQ(referee.words, total);
  EXPECT_EQ(referee.wrongs, total);
  EXPECT_TRUE(GameSingleton::I()->win);
  int score = GameSingleton::I()->gameScore;
  // The first word's wrong letter finds the score at 0; each later one costs 5.
  EXPECT_EQ(score, 10 * referee.blanks - 5 * (total - 1));
  EXPECT_LT(score, 10 * referee.blanks);
  resultShareAndBack(score);
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay(3);
  Player p = player();
  while (play()->machine->icons.empty()) p.pressRight();
  frames(2);  // the icon is in the air
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(GameSingleton::I()->pause);
  std::vector<double> ys;
  for (auto& c : play()->groupList) ys.push_back(c->y());
  double iconY = play()->machine->icons[0]->y();
  host->advance(3000);
  for (std::size_t k = 0; k < ys.size(); ++k) EXPECT_EQ(play()->groupList[k]->y(), ys[k]);
  EXPECT_EQ(play()->machine->icons[0]->y(), iconY);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(2000);
  EXPECT_FALSE(GameSingleton::I()->pause);
  EXPECT_EQ(play()->machine->icons[0]->y(), 0);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_FALSE(GameSingleton::exists());
  // The cover's back button leads to the map as well, and a second launch starts clean.
  toCover();
  EXPECT_EQ(cover()->levels[0]->currentFrame(), 2) << "difficulty 1 again";
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_FALSE(GameSingleton::exists());
}

// Pictures for a look by eye: the cover, the play with letters filled and an
// icon falling, the machine at work, and the result with the share overlay.
TEST_F(AppTest, LooksOfTheCoverThePlayAndTheResult) {
  toCover();
  ASSERT_TRUE(tapName("level3"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(std::string(VORPLEY_OUT) + "/vorpley_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  for (int i = 0; i < 24 * 10 && !(play() && play()->started()); ++i) host->stepFrame();
  ASSERT_TRUE(play() && play()->started());
  Player p = player();
  // Into a word of six letters or more, then all but its last two blanks.
  while (play() && (play()->wordBox->queVO->characters().size() < 6 || !framework::manager::GameManager::I()->canClick))
    p.pressRight();
  ASSERT_NE(play(), nullptr);
  std::size_t q = play()->wordBox->queVO->queCount();
  while (play()->wordBox->step + 2 < q) p.pressRight();
  p.pressWrong();
  frames(4);
  ASSERT_TRUE(host->screenshot(std::string(VORPLEY_OUT) + "/vorpley_play.png"));
  // The word complete, the machine at work.
  while (!play()->wordBox->finished()) p.pressRight();
  for (int i = 0; i < 24 * 6 && play()->machine->status() != 3; ++i) host->stepFrame();
  frames(14);
  ASSERT_TRUE(host->screenshot(std::string(VORPLEY_OUT) + "/vorpley_machine.png"));
  while (play() && !GameSingleton::I()->win) p.pressRight();
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(std::string(VORPLEY_OUT) + "/vorpley_result.png"));
}

}  // namespace
}  // namespace vrptest
