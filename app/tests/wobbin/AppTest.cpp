// The real app on a headless host: walk to building 3, pass the cover and
// the difficulty box, play to time-up answering right by reading the bone
// being answered, find the end scene with the score and the counts and the
// share overlay, and go back to the map; a play with wrong answers first;
// the exit confirmation; leaving from the cover and a second launch; and
// pictures for a look.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/wobbin/BoxDifficult.h"
#include "games/wobbin/Kva_wobbin.h"
#include "games/wobbin/SceneCover.h"
#include "games/wobbin/SceneEnd.h"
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

namespace wbntest {
namespace {

namespace fs = std::filesystem;
using shell::com::display::ui::game::UIGame;
constexpr int WOBBIN_ID = 3;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = (fs::temp_directory_path() / ("kelvara-wobbin-" + std::to_string(::getpid()) + "-" +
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
                            {"ui_game", "/assets/hostscreen"}, {"wbn.scene_cover", "/assets/arithcover"},
                            {"wbn.scene_game", "/assets/wobbin"}})
      if (!rt::assets::Library::hasClass(cls)) {
        ASSERT_TRUE(rt::assets::Library::loadAll(src + dir)) << rt::assets::Library::error();
      }
    host->runtime().seed(3);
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
  games::wobbin::SceneEnd* end() const { return dynamic_cast<games::wobbin::SceneEnd*>(scene()); }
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
  // Map → building 3 → the cover.
  void toCover() {
    rt::Rectangle r = map()->building(WOBBIN_ID)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(dynamic_cast<games::wobbin::Kva_wobbin*>(game()->gameRoot()), nullptr);
    ASSERT_NE(dynamic_cast<games::wobbin::SceneCover*>(scene()), nullptr);
  }
  // The cover → the difficulty box → item<difficulty> and go → the count-in.
  void toPlay(int difficulty) {
    toCover();
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host, difficulty));
  }
  // The end scene with the score and the counts → the share overlay → the cover → the map.
  void resultShareAndBack(int score, int rights, int wrongs) {
    for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
    ASSERT_NE(end(), nullptr);
    EXPECT_EQ(end()->uiScore->score, score) << "the score shown";
    EXPECT_EQ(end()->uiRight->score, rights);
    EXPECT_EQ(end()->uiWrong->score, wrongs);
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
    ASSERT_NE(dynamic_cast<games::wobbin::SceneCover*>(scene()), nullptr);
    EXPECT_EQ(g->share(), nullptr) << "the overlay went with the end scene";
    ASSERT_TRUE(tapName("back_btn"));
    host->advance(500);
    ASSERT_TRUE(tapName("yes_btn")) << rt::host::TreeDump::text(host->stage());
    host->stepFrame();
    ASSERT_NE(map(), nullptr) << "back on the map";
    EXPECT_FALSE(GameSingleton::exists()) << "the game was ended";
    EXPECT_TRUE(Bone::list.empty());
  }

  std::unique_ptr<rt::host::HeadlessHost> host;
  rt::Ref<shell::Kelvara_Android> root;
  std::string base;
};

TEST_F(AppTest, FromBuilding3ToTimeUpTheShareOverlayAndBackToTheMap) {
  toCover();
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  ASSERT_NE(end(), nullptr);
  RecordProperty("score", score);
  resultShareAndBack(score, end()->uiRight->score, 0);
}

TEST_F(AppTest, WrongAnswersFirstEndWithTheLowerScore) {
  toPlay(1);
  Referee referee;
  Player p = player();
  // Every other bone is answered wrong.
  for (bool right = false; play() && !play()->isOver; right = !right) p.answer(right);
  ASSERT_NE(play(), nullptr);
  // The input gate stays closed after time-up: the back button opens nothing.
  ASSERT_TRUE(tapName("back_btn"));
  EXPECT_EQ(framework::manager::BoxManager::I()->box(), nullptr);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GT(referee.wrongs, 5);
  EXPECT_GE(referee.wrongs, referee.rights);
  int score = GameSingleton::I()->gameScore;
  EXPECT_LT(score, 10 * referee.rights);
  resultShareAndBack(score, referee.rights, referee.wrongs);
}

TEST_F(AppTest, TheBackButtonPausesThePlayNoResumesItYesLeavesForTheMap) {
  toPlay(2);
  frames(24 * 3);
  ASSERT_FALSE(Bone::list.empty());
  Bone* b = Bone::list.front().get();
  player().type("12");
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  double y = b->y();
  double t = play()->timer->curTime();
  host->advance(8000);
  EXPECT_EQ(b->y(), y) << "the bones wait";
  EXPECT_EQ(play()->timer->curTime(), t);
  EXPECT_EQ(Bone::list.size(), 1u) << "no spawn while paused";
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(1500);
  EXPECT_GT(b->y(), y);
  EXPECT_LT(play()->timer->curTime(), t);
  EXPECT_EQ(play()->calculator->text(), "12") << "the keypad kept what was typed";
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_FALSE(GameSingleton::exists());
  EXPECT_TRUE(Bone::list.empty());
}

TEST_F(AppTest, LeavingFromTheCoverAndAfterClosingTheBoxThenASecondLaunchStartsClean) {
  toCover();
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_FALSE(GameSingleton::exists());
  toCover();
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_NE(framework::manager::BoxManager::I()->box(), nullptr);
  // The box's dim layer lies over the back button: only the box answers.
  ASSERT_TRUE(tapName("back_btn"));
  EXPECT_NE(dynamic_cast<games::wobbin::BoxDifficult*>(framework::manager::BoxManager::I()->box()), nullptr);
  ASSERT_TRUE(tapName("close_btn"));
  EXPECT_EQ(framework::manager::BoxManager::I()->box(), nullptr);
  ASSERT_NE(dynamic_cast<games::wobbin::SceneCover*>(scene()), nullptr);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  toPlay(2);
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->timer->curTime(), 100);
}

// Pictures for a look by eye: the cover, the difficulty box, the play at its
// busiest (bones within and out of reach, the lowest glowing, one dropping
// after a right answer, one fading after a wrong one, a score label rising,
// digits typed), and the end scene with the share overlay.
TEST_F(AppTest, LooksOfTheCoverTheDifficultyThePlayAndTheEnd) {
  const std::string out = WOBBIN_OUT;
  toCover();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(out + "/wobbin_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_TRUE(tapName("item2"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/wobbin_difficulty.png"));
  ASSERT_TRUE(tapName("go_btn"));
  for (int i = 0; i < 24 * 10 && !(play() && play()->playing()); ++i) host->stepFrame();
  // Let several bones come in, then answer the lowest right and the next wrong.
  for (int i = 0; i < 24 * 22 && Bone::list.size() < 5; ++i) host->stepFrame();
  Player p = player();
  p.answer(true);
  frames(4);
  p.answer(false);
  frames(2);
  p.type("15");
  ASSERT_TRUE(host->screenshot(out + "/wobbin_play.png"));
  play()->timer->setCurTime(1);
  for (int i = 0; i < 24 * 6 && !end(); ++i) host->stepFrame();
  host->advance(700);
  ASSERT_TRUE(host->screenshot(out + "/wobbin_end.png"));
}

}  // namespace
}  // namespace wbntest
