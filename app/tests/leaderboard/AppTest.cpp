// The real app on a headless host against the local service: the settings
// box's board button opens the login box, a login shows the board's rows, and
// a game's result is uploaded to its board.
#include "LeaderboardTest.h"
#include "kva/KvaGameEvent.h"
#include "leaderboard/rankUI/ui/box/BoardItem.h"
#include "leaderboard/rankUI/ui/box/BoxBoard.h"
#include "leaderboard/rankUI/ui/box/BoxLogin.h"
#include "rt/host/TreeDump.h"
#include "rt/native/Native.h"
#include "shell/Kelvara_Android.h"
#include "shell/Start.h"
#include "shell/com/display/map/UIMap2.h"
#include "shell/com/display/ui/game/UIGame.h"
#include "shell/com/manager/WindowManager.h"

namespace ranktest {
namespace {

using leaderboard::main::RankLib;
using leaderboard::rankUI::RankManager;
using namespace leaderboard::rankUI::ui::box;
// Serves as the map's building number and, added to 60000, as the board id in the upload request:
// 60012.
constexpr int SKARNOW_ID = 12;

class App : public RankTest {
 protected:
  void SetUp() override {
    RankTest::SetUp();
    fs::create_directories(base + "/documents");
    rt::native::Device::setProfile(*rt::native::DeviceProfile::named("android"));
    rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
    rt::io::setRoot(rt::io::Root::Documents, base + "/documents");
    const std::string src = KELVARA_SOURCE_ROOT;
    // Each pair names one class to stand for a whole asset folder. The folder is loaded only while
    // that class is unknown, so a second SetUp in the same process does not load it again.
    for (auto [cls, dir] : {std::pair{"ui_map2", "/assets/shell"},
                            {"b_box", "/assets/framework"},
                            {"ui_game", "/assets/hostscreen"},
                            {"wk.holder", "/assets/wordkit"},
                            {"skn.scene_game", "/assets/skarnow"}})
      if (!rt::assets::Library::hasClass(cls)) {
        ASSERT_TRUE(rt::assets::Library::loadAll(src + dir)) << rt::assets::Library::error();
      }
  }
  // Transfers are cancelled before the shell stops, so none can complete into a stopped app. The
  // root reference goes next, and the base fixture is torn down last.
  void TearDown() override {
    rt::net::Http::cancelAll();
    shell::stop();
    root.reset();
    RankTest::TearDown();
  }
  // The ASSERT leaves only this helper, not the test that called it, so a test still has to cope
  // with a null map() if the start fails.
  void startApp() {
    root = shell::start(host->stage());
    host->advance(9000);
    ASSERT_NE(map(), nullptr);
  }
  // Null whenever the current window is something other than the map, so it also tells a test
  // which screen the app is on.
  shell::com::display::map::UIMap2* map() const {
    return dynamic_cast<shell::com::display::map::UIMap2*>(shell::com::manager::WindowManager::I().current());
  }
  shell::com::display::ui::game::UIGame* game() const {
    return dynamic_cast<shell::com::display::ui::game::UIGame*>(shell::com::manager::WindowManager::I().current());
  }
  template <class B>
  B* shown() {
    return dynamic_cast<B*>(ui().box.get());
  }
  // Goes through the open box's own member rather than by name, because the settings box
  // underneath has a close_btn too. A box must be open.
  void tapBoxClose() {
    rt::Rectangle r = ui().box->close_btn->content->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    host->stepFrame();
  }
  // Two players with scores on board 1; the service then forgets who logged in.
  void players() {
    registerPlayer("bob@x.com", "Bob");
    bool done = false;
    RankLib::instance().uploadScore(60001, 90, 1, false, [&](const leaderboard::s::SRank&) { done = true; });
    pump([&] { return done; });
    // Starting again without a key forgets Bob, so the next registration begins logged out.
    RankLib::instance().init(std::nullopt, 60000);
    registerPlayer("ann@x.com", "Ann");
    // Without this reset the second pump would return at once on Bob's flag, before Ann's score
    // had arrived.
    done = false;
    RankLib::instance().uploadScore(60001, 40, 1, false, [&](const leaderboard::s::SRank&) { done = true; });
    pump([&] { return done; });
    // Emptied before the host is replaced, so that no pooled object made under the old host turns
    // up under the new one.
    leaderboard::rankUI::utils::poor::ObjectPool::clear();
    stopHost();
    makeHost();
  }

  rt::Ref<shell::Kelvara_Android> root;
};

TEST_F(App, SettingsBoardLoginRowsAndAGameResultUploaded) {
  players();
  startApp();
  ASSERT_TRUE(RankManager::I().ready());
  ASSERT_TRUE(tapName("setting_btn"));
  host->advance(300);
  ASSERT_TRUE(tapName("board_btn"));
  // Nobody is logged in yet, so the board request is parked in queueList and the login box opens
  // in its place. The login replays it.
  auto* login = shown<BoxLogin>();
  ASSERT_NE(login, nullptr) << rt::host::TreeDump::text(host->stage());
  EXPECT_EQ(RankManager::I().queueList.at(0).fun, "getRanks");
  host->screenshot(std::string(LEADERBOARD_OUT) + "/app_login.png");
  login->username_txt->setText("ann@x.com");
  login->password_txt->setText("abcd1234");
  ASSERT_TRUE(tapName("login_btn"));
  // Waits for the rows and for the loading indicator to go, since the checks and the screenshot
  // below need both.
  ASSERT_TRUE(pump([&] {
    auto* b = shown<BoxBoard>();
    return b && b->listBoard->holdsResult() && ui().loading == nullptr;
  }));
  auto* board = shown<BoxBoard>();
  EXPECT_EQ(board->boardId(), 1) << "the last launched game's board (1 before any)";
  auto* first = static_cast<BoardItem*>(board->listBoard->itemList.at(0).get());
  auto* second = static_cast<BoardItem*>(board->listBoard->itemList.at(1).get());
  EXPECT_TRUE(first->visible());
  EXPECT_EQ(first->name_txt->text(), "Bob");
  EXPECT_EQ(first->score_txt->text(), "90");
  EXPECT_EQ(second->name_txt->text(), "Ann");
  // Bob's 90 beats Ann's 40, so the player who logged in stands in the second row with rank 2.
  EXPECT_TRUE(second->own());
  EXPECT_EQ(board->rankItem->rank(), 2);
  EXPECT_TRUE(board->listBoardName->visible()) << "one tab per catalogue game";
  host->advance(3100);  // the login tip fades
  host->screenshot(std::string(LEADERBOARD_OUT) + "/app_board.png");

  // Close the board and the settings box, play building 12 and finish with 57.
  tapBoxClose();
  EXPECT_EQ(ui().box, nullptr);
  ASSERT_TRUE(tapName("close_btn"));
  host->advance(500);
  rt::Rectangle r = map()->building(SKARNOW_ID)->hot->getBounds(&host->stage());
  host->tap(r.x + r.width / 2, r.y + r.height / 2);
  // map() is asked again on each pass because arriving can replace the window during the walk. The
  // 600 frames bound the wait if the robot gets stuck.
  for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
  host->stepFrame();
  ASSERT_NE(game(), nullptr);
  // Stands in for a finished game: the event at the game root carries the score, and the app turns
  // it into an upload for this building's board.
  game()->gameRoot()->dispatchEvent(rt::make<kva::KvaGameEvent>(kva::KvaGameEvent::SHOW_SHARE_BUTTON, rt::Value(57)));
  ASSERT_TRUE(pump([&] { return tip().find("分数提交成功") != std::string::npos; }));
  EXPECT_EQ(tip(), "分数提交成功，当前排名第1名");
  // Type 3 requests are uploads. The last one is checked because players() has already uploaded
  // two scores.
  auto three = sent(3);
  ASSERT_FALSE(three.empty());
  EXPECT_EQ(three.back()["id"], 60000 + SKARNOW_ID);
  EXPECT_EQ(three.back()["score"], 57);
  EXPECT_EQ(three.back()["keyId"], RankManager::I().kid);
  host->advance(200);
  host->screenshot(std::string(LEADERBOARD_OUT) + "/app_upload.png");
}

}  // namespace
}  // namespace ranktest
