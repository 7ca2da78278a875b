#pragma once
// A headless stage with the leaderboard started on it, its own storage
// folder, and the local service; frames are pumped while the network works.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Peer.h"
#include "leaderboard/main/PostLoaderEx.h"
#include "leaderboard/main/RankLib.h"
#include "leaderboard/main/Settings.h"
#include "leaderboard/rankUI/RankManager.h"
#include "leaderboard/rankUI/UIManager.h"
#include "rt/assets/Library.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/ScriptRunner.h"
#include "rt/io/Files.h"
#include "rt/net/Http.h"
#include "testkit/HostTaps.h"
#include "testkit/TempFolder.h"
#include "testkit/base/HostEnd.h"

namespace ranktest {

namespace fs = std::filesystem;

inline void loadRankLibrary() {
  if (!rt::assets::Library::hasClass("rank_box_login")) {
    ASSERT_TRUE(rt::assets::Library::load(std::string(KELVARA_SOURCE_ROOT) + "/assets/leaderboard/rank.lib.json"))
        << rt::assets::Library::error();
  }
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = testkit::tempFolder("kelvara-rank").string();
    storage = base + "/storage";
    fs::create_directories(storage);
    makeHost();
  }
  void makeHost(int w = 1024, int h = 768) {
    host = std::make_unique<rt::host::HeadlessHost>(w, h);
    host->runtime().setWallClockBase(1767225600000);  // 2026-01-01
    rt::io::setRoot(rt::io::Root::Storage, storage);
    loadRankLibrary();
  }
  // Ends every leaderboard singleton, as the app's end does; the files stay.
  void stopHost() { testkit::base::endHost(host); }
  void TearDown() override {
    stopHost();
    leaderboard::main::Settings::reset();
    testkit::base::removeFolder(base);
  }
  // Frames run until pred holds; before each, the exchanges in flight end
  // (a minute of real time in all is only a safety limit), so the virtual
  // clock never runs ahead of a reply however slow the machine is.
  bool pump(const std::function<bool()>& pred, int maxFrames = 400) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      rt::net::Http::awaitReplies(int(left.count()));
      host->stepFrame();
    }
    return pred();
  }
  // Frames run while the network works, until nothing is in flight.
  void settle() {
    pump([] {
      return !leaderboard::main::PostLoaderEx::exists() || (!leaderboard::main::PostLoaderEx::instance().isLoading &&
                                                            leaderboard::main::PostLoaderEx::instance().queued() == 0);
    });
    host->stepFrame();
  }
  std::string keyFile() const {
    std::ifstream in(storage + "/rankuixx.sav");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void writeKeyFile(const std::string& text) { std::ofstream(storage + "/rankuixx.sav") << text; }

  std::unique_ptr<rt::host::HeadlessHost> host;
  std::string base, storage;
};

// The leaderboard started on the stage against a fresh local service.
class RankTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ASSERT_TRUE(peer.running()) << "python3 " << RANKPEER;
    leaderboard::main::Settings::setServer(peer.url());
  }
  void start(int w = 1024, int h = 768) {
    if (!host || host->stage().stageWidth() != w) {
      if (host) stopHost();
      makeHost(w, h);
    }
    auto& m = leaderboard::rankUI::RankManager::I();
    m.init(&host->stage(), nullptr, 60000);
    for (int id = 1; id <= 13; ++id) m.registerRank(id, "游戏" + std::to_string(id));
    host->stepFrame();
    host->stepFrame();
    ASSERT_TRUE(m.ready());
  }
  // Registers a player through the client (no boxes); the key id it gets.
  std::string registerPlayer(const std::string& user, const std::string& nick, const std::string& pass = "abcd1234") {
    std::string kid;
    leaderboard::main::RankLib::instance().register_(user, pass, nick,
                                                     [&](const leaderboard::s::SRegister& r) { kid = *r.Kid; });
    pump([&] { return !kid.empty(); });
    return kid;
  }
  leaderboard::rankUI::UIManager& ui() { return leaderboard::rankUI::UIManager::I(); }
  std::string tip() { return ui().tipText(); }
  // Requests of a type the service received.
  std::vector<rt::codec::Json::Value> sent(int type) {
    std::vector<rt::codec::Json::Value> out;
    for (auto& r : peer.requests())
      if (r.value("type", 0) == type) out.push_back(r);
    return out;
  }
  bool tapName(const std::string& name) { return testkit::tapName(*host, name); }

  Peer peer;
};

}  // namespace ranktest
