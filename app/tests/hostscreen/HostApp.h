#pragma once
// The real shell on a headless host with the shell's, framework's, host
// screen's and fixture game's libraries, its own storage and documents
// folders, and the fixture game hosted under a catalogue id for the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "fixture/Kva_fixture.h"
#include "leaderboard/main/Settings.h"
#include "leaderboard/rankUI/RankManager.h"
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
#include "shell/com/manager/DelayClickManager.h"
#include "shell/com/manager/LoadGameManager.h"
#include "shell/com/manager/SaveLoadGameManager.h"
#include "shell/com/manager/ShareManager.h"
#include "shell/com/manager/WindowManager.h"
#include "shell/com/vo/GameVO.h"
#include "testkit/HostTaps.h"
#include "testkit/TempFolder.h"
#include "testkit/base/HostEnd.h"

namespace hosttest {

namespace fs = std::filesystem;

inline void loadLibraries() {
  const std::string src = KELVARA_SOURCE_ROOT;
  for (const auto& [cls, file] : {std::pair{"ui_map2", src + "/assets/shell/shell.lib.json"},
                                  std::pair{"b_box", src + "/assets/framework/framework.lib.json"},
                                  std::pair{"ui_game", src + "/assets/hostscreen/hostscreen.lib.json"},
                                  std::pair{"fix.s_cover", std::string(FIXTURE_DIR) + "/fixture.lib.json"}})
    if (!rt::assets::Library::hasClass(cls)) {
      ASSERT_TRUE(rt::assets::Library::load(file)) << rt::assets::Library::error();
    }
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Catalogue id of the fixture game: one that no game of the app uses (the
// shipped catalogue holds 1 to 13). The tests add it to the catalogue and lend
// it the map's building FIXTURE_BUILDING, whose own game is not launched here.
constexpr int FIXTURE_ID = 14;
constexpr int FIXTURE_BUILDING = 1;

inline void resetHostState() {
  using namespace shell::com::manager;
  SaveLoadGameManager::reset();
  DelayClickManager::reset();
  ShareManager::reset();
}

class HostApp : public ::testing::Test {
 protected:
  void SetUp() override {
    base = testkit::tempFolder("kelvara-host").string();
    storage = base + "/storage";
    documents = base + "/documents";
    fs::create_directories(storage);
    fs::create_directories(documents);
    shell::com::manager::LoadGameManager::I().setEntryClass(
        2, FIXTURE_ID, [] { return rt::Ref<rt::DisplayObject>(rt::make<fixture::Kva_fixture>()); });
    resetHostState();
    rt::native::CallLog::clear();
    rt::native::DebugLog::clear();
  }
  void makeHost(int w = 1024, int h = 768, const std::string& profile = "android") {
    host = std::make_unique<rt::host::HeadlessHost>(w, h);
    rt::native::Device::setProfile(*rt::native::DeviceProfile::named(profile));
    rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
    rt::io::setRoot(rt::io::Root::Storage, storage);
    rt::io::setRoot(rt::io::Root::Documents, documents);
    loadLibraries();
  }
  void startToMap(int w = 1024, int h = 768) {
    makeHost(w, h);
    root = shell::start(host->stage());
    host->advance(9000);
    ASSERT_NE(map(), nullptr);
  }
  // Ends the app as a restart would: the state in memory goes, the files stay.
  void stopApp() {
    // A game still running ends with its screen, so the next app starts clean.
    if (host && shell::com::manager::WindowManager::exists())
      if (auto* g = game()) g->destory();
    shell::stop();
    root.reset();
    host.reset();
    resetHostState();
  }
  void TearDown() override {
    stopApp();
    shell::com::manager::LoadGameManager::I().setEntryClass(2, FIXTURE_ID, nullptr);
    leaderboard::main::Settings::reset();
    testkit::base::removeFolder(base);
  }

  shell::com::display::map::UIMap2* map() const {
    return dynamic_cast<shell::com::display::map::UIMap2*>(shell::com::manager::WindowManager::I().current());
  }
  shell::com::display::ui::game::UIGame* game() const {
    return dynamic_cast<shell::com::display::ui::game::UIGame*>(shell::com::manager::WindowManager::I().current());
  }
  // The fixture's catalogue entry and its building on the map on show.
  void hostFixture() {
    auto& games = shell::com::vo::GameVO::I().playList[2];
    if (!games.count(FIXTURE_ID)) {
      auto vo = rt::make<shell::com::vo::PlayVO>();
      vo->type = 2;
      vo->id = FIXTURE_ID;
      vo->name = "测试小游戏";
      vo->url = "games/fixture/";
      games[FIXTURE_ID] = vo;
    }
    if (auto* m = map(); m && !m->building(FIXTURE_ID))
      if (auto* b = m->building(FIXTURE_BUILDING)) b->id = FIXTURE_ID;
  }
  void walkTo(int id) {
    if (id == FIXTURE_ID) hostFixture();
    rt::Rectangle r = map()->building(id)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
  }
  // Taps the centre of the first visible object of that name; false when there is none.
  bool tapName(const std::string& name) { return testkit::tapName(*host, name); }
  std::string saveText() const { return readFile(storage + "/kelvara.txt"); }
  // A service address that nothing answers: the leaderboard defers uploads to its login box.
  static void deferUploads() { leaderboard::main::Settings::setServer("http://127.0.0.1:9"); }
  // Whether the leaderboard deferred an upload of that score behind its login
  // box; closes the box, as the child would, so play goes on.
  bool uploadDeferred(int id, double score) {
    auto& rank = leaderboard::rankUI::RankManager::I();
    bool found = false;
    for (auto& q : rank.queueList)
      found = found || (q.fun == "uploadScore" && q.param[0].toInt() == id && q.param[1].toNumber() == score);
    rank.clearQueue();
    rank.hideBox();
    return found;
  }

  std::unique_ptr<rt::host::HeadlessHost> host;
  rt::Ref<shell::Kelvara_Android> root;
  std::string base, storage, documents;
};

}  // namespace hosttest
