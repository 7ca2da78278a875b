/*
 * Runs the real app on a headless host for each test and walks it between map, host screen and
 * game. The folders must exist before startApp points the file roots at them, and the app stops
 * before they are removed. The window helpers cast whatever WindowManager holds at that moment, so
 * map() or game() is null while another kind of window is current; the walks rely on this to see
 * that a screen has changed.
 */
#include "testkit/AppFixture.h"

#include <unistd.h>

#include <filesystem>
#include <utility>

#include "framework/manager/BoxManager.h"
#include "framework/manager/SceneManager.h"
#include "rt/assets/Library.h"
#include "rt/host/TreeDump.h"
#include "rt/io/Files.h"
#include "rt/native/Native.h"
#include "shell/Start.h"
#include "shell/com/manager/WindowManager.h"
#include "testkit/HostTaps.h"
#include "testkit/TempFolder.h"
#include "testkit/base/HostEnd.h"

namespace testkit {

namespace fs = std::filesystem;
using shell::com::display::ui::game::UIGame;
using shell::com::manager::WindowManager;

AppFixture::AppFixture(std::string title, std::vector<Library> libraries, bool (*gameExists)(),
                       std::optional<std::uint64_t> seed)
    : title_(std::move(title)), libraries_(std::move(libraries)), gameExists_(gameExists), seed_(seed) {
  // Put in front of the game's own libraries, because startApp loads the list in order.
  libraries_.insert(libraries_.begin(), {{"ui_map2", "shell"}, {"b_box", "framework"}, {"ui_game", "hostscreen"}});
}

void AppFixture::SetUp() {
  makeFolders();
  // A fatal assertion returns only from the function it stands in; the wrapper makes SetUp stop as
  // well.
  ASSERT_NO_FATAL_FAILURE(startApp());
}

void AppFixture::TearDown() {
  stopApp();
  removeFolders();
}

void AppFixture::makeFolders() {
  base = tempFolder("kelvara-" + title_).string();
  fs::create_directories(base + "/storage");
  fs::create_directories(base + "/documents");
}

void AppFixture::removeFolders() { base::removeFolder(base); }

void AppFixture::startApp() {
  host = std::make_unique<rt::host::HeadlessHost>(width, height);
  // Seeded before hostMade() and shell::start, so draws made during the start are covered too.
  if (seed_) host->runtime().seed(*seed_);
  hostMade();
  rt::native::Device::setProfile(*rt::native::DeviceProfile::named(profile));
  rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
  rt::io::setRoot(rt::io::Root::Storage, base + "/storage");
  rt::io::setRoot(rt::io::Root::Documents, base + "/documents");
  for (const Library& l : libraries_)
    if (!rt::assets::Library::hasClass(l.cls)) {
      ASSERT_TRUE(rt::assets::Library::loadAll(std::string(KELVARA_SOURCE_ROOT) + "/assets/" + l.folder))
          << rt::assets::Library::error();
    }
  root = shell::start(host->stage());
  host->advance(9000);
  ASSERT_NE(map(), nullptr);
}

void AppFixture::stopApp() {
  // A null host means there is nothing to stop, so a test may call stopApp itself and TearDown may
  // call it again. The shell stops while root and host still exist, and root is let go before the
  // host whose stage it was started on.
  if (!host) return;
  shell::stop();
  root.reset();
  host.reset();
}

void AppFixture::endShownGame() {
  if (!host || !WindowManager::exists()) return;
  if (UIGame* g = game()) g->destory();
}

shell::com::display::map::UIMap2* AppFixture::map() const {
  return dynamic_cast<shell::com::display::map::UIMap2*>(WindowManager::I().current());
}

UIGame* AppFixture::game() const { return dynamic_cast<UIGame*>(WindowManager::I().current()); }

framework::display::ui::UISceneBase* AppFixture::scene() const {
  return framework::manager::SceneManager::I()->scene();
}

framework::display::box::BoxBase* AppFixture::box() const { return framework::manager::BoxManager::I()->box(); }

void AppFixture::frames(int n) {
  for (int i = 0; i < n; ++i) host->stepFrame();
}

void AppFixture::framesUntil(const std::function<bool()>& done, int limit) {
  // done is asked before each step, so a condition that already holds costs no frame. Reaching the
  // limit is not reported; the caller has to check, as awaitEnd does.
  for (int i = 0; i < limit && !done(); ++i) host->stepFrame();
}

bool AppFixture::tapName(const std::string& name) { return testkit::tapName(*host, name); }

void AppFixture::tapAt(rt::DisplayObject* o) { testkit::tapAt(*host, o); }

// Needs the map on show with a building of this id.
void AppFixture::enterBuilding(int id) {
  rt::Rectangle r = map()->building(id)->hot->getBounds(&host->stage());
  host->tap(r.x + r.width / 2, r.y + r.height / 2);
  // map() is read again on each pass because the host screen may replace the map during a step;
  // that ends the walk as well as the robot standing still does.
  for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
  host->stepFrame();
  ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
}

// With the default adWait this takes 500 + 1000 + 200 = 1700 ms of host time, plus one frame if an
// advertisement is tapped away.
void AppFixture::checkShare(int score, int adWait) {
  host->advance(500);
  UIGame* g = game();
  ASSERT_NE(g, nullptr);
  ASSERT_NE(g->share(), nullptr) << "the share overlay is on show";
  EXPECT_EQ(g->share()->score(), score);
  ASSERT_NE(g->share()->scoreText(), nullptr);
  EXPECT_EQ(g->share()->scoreText()->text(), "得分：" + std::to_string(score));
  host->advance(adWait);
  tapName("adClose");  // the finished game's advertisement, when one shows
  host->advance(200);
}

void AppFixture::leave() {
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn")) << rt::host::TreeDump::text(host->stage());
  host->stepFrame();
  ASSERT_NE(map(), nullptr) << "back on the map";
  // Without a gameExists function this check is left out.
  if (gameExists_) {
    EXPECT_FALSE(gameExists_()) << "the game was ended";
  }
}

void AppFixture::leaveTheCoverTwice(const std::function<void()>& toCover) {
  // The second pass starts from the map the first one came back to, so toCover must work from
  // there; state left behind by the first launch would show up here.
  for (int launch = 0; launch < 2; ++launch) {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(leave());
    host->advance(1000);
    tapName("adClose");  // the advertisement after leaving, when one shows
    host->advance(200);
  }
}

}  // namespace testkit
