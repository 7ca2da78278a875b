// The real app on a headless host: walk to building 9, start the word cards
// with pictures from its cover, answer every word by reading the board, find
// the score on the end scene and the share overlay, and go back to the map; a
// play that runs out of time; the exit confirmation; and pictures for a look.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/glenquist/Kva_glenquist.h"
#include "games/glenquist/SceneCover.h"
#include "games/glenquist/SceneEnd.h"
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

namespace glqtest {
namespace {

namespace fs = std::filesystem;
using shell::com::display::ui::game::UIGame;
constexpr int GLENQUIST_ID = 9;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = (fs::temp_directory_path() / ("kelvara-glenquist-" + std::to_string(::getpid()) + "-" +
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
                            {"glq.scene_game", "/assets/glenquist"}, {"mzd.scene_end", "/assets/mizzard"}})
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
  SceneGame* play() const { return dynamic_cast<SceneGame*>(scene()); }
  games::glenquist::SceneEnd* end() const { return dynamic_cast<games::glenquist::SceneEnd*>(scene()); }
  bool canClick() const { return framework::manager::GameManager::I()->canClick; }
  bool tapName(const std::string& name) {
    rt::DisplayObject* o = rt::host::ScriptRunner::findVisible(host->stage(), name);
    if (!o) return false;
    tapAt(o);
    return true;
  }
  void tapAt(rt::DisplayObject* o) {
    rt::Rectangle r = o->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    host->stepFrame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) host->stepFrame();
  }
  // Map → building 9 → cover.
  void toCover() {
    rt::Rectangle r = map()->building(GLENQUIST_ID)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(dynamic_cast<games::glenquist::Kva_glenquist*>(game()->gameRoot()), nullptr);
    ASSERT_NE(dynamic_cast<games::glenquist::SceneCover*>(scene()), nullptr);
  }
  // Map → building 9 → cover → start → count-in → the rows slid in.
  void toPlay() {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  }
  // Taps a card on the screen and waits for its flight (and a flight back).
  void answer(CardCn* c) { glqtest::answer(*host, c); }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score, bool win) {
    for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
    ASSERT_NE(end(), nullptr);
    EXPECT_EQ(end()->content->symbolName(), "mzd.scene_end");
    EXPECT_EQ(end()->uiScore->score, score);
    EXPECT_EQ(GameSingleton::I()->win, win);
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

TEST_F(AppTest, FromBuilding9ToAWinTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score));
  resultShareAndBack(score, true);
}

TEST_F(AppTest, WrongCardsThenTimeRunsOutAndThePlayIsLost) {
  toPlay();
  answer(wrongCard(play()));
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  answer(rightCard(play()));
  answer(rightCard(play()));
  answer(wrongCard(play()));
  EXPECT_EQ(GameSingleton::I()->gameScore, 150);
  for (int i = 0; i < 24 * 130 && !play()->isOver; ++i) host->stepFrame();
  ASSERT_TRUE(play()->isOver);
  EXPECT_EQ(play()->step, 3);
  resultShareAndBack(150, false);
}

TEST_F(AppTest, TheBackButtonHidesTheWordsNoResumesYesLeavesForTheMap) {
  toPlay();
  SceneGame* s = play();
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_FALSE(s->current()->show());
  for (auto& c : s->cnCards) EXPECT_FALSE(c->show());
  double t = s->timer->curTime();
  host->advance(3000);
  EXPECT_EQ(s->timer->curTime(), t);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(1500);
  EXPECT_TRUE(s->current()->show());
  EXPECT_GT(s->timer->curTime(), t);
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_FALSE(GameSingleton::exists());
}

// Pictures for a look by eye: the cover, the play at its busiest (five rows,
// a card in flight, one shrinking away, a label flying up), a revealed
// picture, and the result.
TEST_F(AppTest, LooksOfTheCoverThePlayAndTheResult) {
  const std::string out = GLENQUIST_OUT;
  rt::Rectangle r = map()->building(GLENQUIST_ID)->hot->getBounds(&host->stage());
  host->tap(r.x + r.width / 2, r.y + r.height / 2);
  for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
  host->advance(500);
  ASSERT_TRUE(host->screenshot(out + "/glenquist_cover.png"));
  ASSERT_TRUE(tapName("start_btn"));
  for (int i = 0; i < 24 * 10 && !(play() && play()->playing()); ++i) host->stepFrame();
  frames(13);
  for (int i = 0; i < 3; ++i) answer(rightCard(play()));
  tapAt(wrongCard(play())->content.get());
  frames(6);
  ASSERT_TRUE(host->screenshot(out + "/glenquist_play.png"));
  frames(20);
  while (play() && play()->step < play()->total) answer(rightCard(play()));
  frames(13);
  ASSERT_TRUE(host->screenshot(out + "/glenquist_last_word.png"));
  answer(rightCard(play()));
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  host->advance(600);
  ASSERT_TRUE(host->screenshot(out + "/glenquist_result.png"));
}

}  // namespace
}  // namespace glqtest
