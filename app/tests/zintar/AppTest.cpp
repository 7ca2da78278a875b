// The real app on a headless host: walk to building 4, pass the cover and
// the difficulty scene, play to time-up answering right by reading the
// question box, find the result box and the share overlay with the score, and
// go back to the map; a play with wrong answers first; the exit confirmation;
// leaving from the cover and a second launch; and pictures for a look.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Play.h"
#include "framework/Framework.h"
#include "games/zintar/BoxEnd.h"
#include "games/zintar/Kva_zintar.h"
#include "games/zintar/SceneCover.h"
#include "games/zintar/SceneDifficult.h"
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

namespace znttest {
namespace {

namespace fs = std::filesystem;
using shell::com::display::ui::game::UIGame;
constexpr int ZINTAR_ID = 4;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = (fs::temp_directory_path() / ("kelvara-zintar-" + std::to_string(::getpid()) + "-" +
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
                            {"ui_game", "/assets/hostscreen"}, {"znt.scene_cover", "/assets/arithcover"},
                            {"znt.scene_game", "/assets/zintar"}})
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
  games::zintar::BoxEnd* end() const {
    return dynamic_cast<games::zintar::BoxEnd*>(framework::manager::BoxManager::I()->box());
  }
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
  // Map → building 4 → the cover.
  void toCover() {
    rt::Rectangle r = map()->building(ZINTAR_ID)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(dynamic_cast<games::zintar::Kva_zintar*>(game()->gameRoot()), nullptr);
    ASSERT_NE(dynamic_cast<games::zintar::SceneCover*>(scene()), nullptr);
  }
  // The cover → the difficulty scene → its button b<difficulty> → the count-in.
  void toPlay(int difficulty) {
    toCover();
    ASSERT_TRUE(tapName("start_btn")) << rt::host::TreeDump::text(host->stage());
    ASSERT_NE(dynamic_cast<games::zintar::SceneDifficult*>(scene()), nullptr);
    std::string button = "b";
    button += std::to_string(difficulty);
    ASSERT_TRUE(tapName(button));
    EXPECT_EQ(GameSingleton::I()->difficulty, difficulty);
    for (int i = 0; i < 24 * 10 && !(play() && play()->playing()); ++i) host->stepFrame();
    ASSERT_TRUE(play() && play()->playing()) << rt::host::TreeDump::text(host->stage());
  }
  // The result box → the share overlay with the score → the cover → back to the map.
  void resultShareAndBack(int score) {
    for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
    ASSERT_NE(end(), nullptr);
    ASSERT_NE(play(), nullptr) << "the box stands over the play";
    EXPECT_EQ(play()->uiScore->score, score) << "the score shown";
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
    ASSERT_TRUE(tapName("cover_btn")) << rt::host::TreeDump::text(host->stage());
    host->stepFrame();
    ASSERT_NE(dynamic_cast<games::zintar::SceneCover*>(scene()), nullptr);
    EXPECT_EQ(g->share(), nullptr) << "the overlay went with the box";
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

TEST_F(AppTest, FromBuilding4ToTimeUpTheShareOverlayAndBackToTheMap) {
  toPlay(3);
  Referee referee;
  Player p = player();
  while (play() && !play()->isOver) p.answer(true);
  ASSERT_NE(play(), nullptr);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GE(referee.rights, 30);
  EXPECT_EQ(referee.wrongs, 0);
  int score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, 30 * referee.rights);
  EXPECT_TRUE(GameSingleton::I()->win);
  RecordProperty("score", score);
  resultShareAndBack(score);
}

TEST_F(AppTest, WrongAnswersFirstEndWithTheLowerScore) {
  toPlay(1);
  Referee referee;
  Player p = player();
  // Every question: two wrong tries, then the right one.
  while (play() && !play()->isOver) {
    p.answer(false);
    p.answer(false);
    p.answer(true);
  }
  ASSERT_NE(play(), nullptr);
  // The input gate stays closed after time-up: the back button opens nothing.
  ASSERT_TRUE(tapName("back_btn"));
  EXPECT_EQ(framework::manager::BoxManager::I()->box(), nullptr);
  EXPECT_FALSE(GameSingleton::I()->pause);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GT(referee.wrongs, referee.rights);
  int score = GameSingleton::I()->gameScore;
  EXPECT_LT(score, 10 * referee.rights);
  resultShareAndBack(score);
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay(2);
  player().tap(findBubble(play(), true));
  frames(3);
  ASSERT_EQ(play()->cannon->status(), 2);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(GameSingleton::I()->pause);
  double r = play()->cannon->rotation();
  double t = play()->timer->curTime();
  host->advance(3000);
  EXPECT_EQ(play()->cannon->rotation(), r);
  EXPECT_EQ(play()->timer->curTime(), t);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(1500);
  EXPECT_FALSE(GameSingleton::I()->pause);
  EXPECT_LT(play()->timer->curTime(), t);
  EXPECT_GT(GameSingleton::I()->gameScore, 0) << "the shot went on and arrived";
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_FALSE(GameSingleton::exists());
}

TEST_F(AppTest, LeavingFromTheCoverAndFromTheDifficultySceneThenASecondLaunchStartsClean) {
  toCover();
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_FALSE(GameSingleton::exists());
  toCover();
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_NE(dynamic_cast<games::zintar::SceneDifficult*>(scene()), nullptr);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  toPlay(2);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->timer->curTime(), 120);
}

// Pictures for a look by eye: the cover, the difficulty scene, the play at its
// busiest (a burst bubble, the cannon firing, a shell in flight, the figure
// reacting, a score label rising), and the result box with the share overlay.
TEST_F(AppTest, LooksOfTheCoverTheDifficultyThePlayAndTheResult) {
  const std::string out = ZINTAR_OUT;
  toCover();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(out + "/zintar_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/zintar_difficulty.png"));
  ASSERT_TRUE(tapName("b3"));
  for (int i = 0; i < 24 * 10 && !(play() && play()->playing()); ++i) host->stepFrame();
  Player p = player();
  for (int i = 0; i < 3; ++i) p.answer(true);
  p.answer(false);
  // The next wrong shot, caught with the shell in the air.
  p.tap(findBubble(play(), false));
  for (int i = 0; i < 40 && !play()->bullet; ++i) host->stepFrame();
  frames(2);
  ASSERT_TRUE(host->screenshot(out + "/zintar_play.png"));
  play()->timer->setCurTime(1);
  for (int i = 0; i < 24 * 6 && !end(); ++i) host->stepFrame();
  host->advance(700);
  ASSERT_TRUE(host->screenshot(out + "/zintar_result.png"));
}

}  // namespace
}  // namespace znttest
