// Every game in one run of the real app on a headless host, with one seed:
// walk to each building in turn, play the game to its result with its own
// winning play, find the share overlay, go back to the map and find nothing
// of the game left (its singletons, timers, tweens, sounds, HTTP exchanges);
// each result reaches the local leaderboard service, where the child is
// logged in; at the end the save file holds the block-grid progress and reads
// back in a new start, and once the app has stopped every class is back at
// its count from before the start. The online parameters are the app's
// defaults, so advertisements come over the result and the map: each is
// closed with its close button, as a child would.
//
// For the memory benchmarks the run can draw every frame
// (KELVARA_ALLGAMES_DRAW=1), be shown through the window host
// (KELVARA_ALLGAMES_WINDOW=1, with SDL's drivers as the environment sets
// them) and write what it holds after each game (KELVARA_MEMORY_REPORT=FILE).
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "../leaderboard/Peer.h"
#include "Games.h"
#include "framework/display/GameMain.h"
#include "leaderboard/main/RankLib.h"
#include "leaderboard/main/Settings.h"
#include "rt/assets/Library.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Json.h"
#include "rt/core/Singletons.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/MemoryRelease.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/SdlHost.h"
#include "rt/host/TreeDump.h"
#include "rt/io/Files.h"
#include "rt/native/Ads.h"
#include "rt/net/Http.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/TimerQueue.h"
#include "rt/tween/Tween.h"
#include "shell/com/GameConst.h"
#include "shell/com/display/map/UIMap2.h"
#include "shell/com/display/ui/game/UIGame.h"
#include "shell/com/manager/GameEntryTable.h"
#include "shell/com/manager/SaveLoadGameManager.h"
#include "testkit/AppFixture.h"
#include "testkit/base/HostEnd.h"

namespace allgames {
namespace {

using shell::com::display::ui::game::UIGame;
constexpr int GAME_TYPE = 2;
constexpr int BLOCK_GRID_ID = 6;

std::string readable(const std::string& mangled) {
  int status = 0;
  char* d = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
  std::string s = d ? d : mangled;
  std::free(d);
  return s;
}

// The classes whose live count differs between two snapshots, "class: a -> b" a line.
std::string changes(const std::map<std::string, int>& from, const std::map<std::string, int>& to) {
  std::set<std::string> keys;
  for (auto& [k, v] : from) keys.insert(k);
  for (auto& [k, v] : to) keys.insert(k);
  std::string out;
  for (auto& k : keys) {
    int a = from.count(k) ? from.at(k) : 0, b = to.count(k) ? to.at(k) : 0;
    if (a != b) out += readable(k) + ": " + std::to_string(a) + " -> " + std::to_string(b) + "\n";
  }
  return out;
}

// What runs on the virtual clock and the sound recorder at one moment.
struct Running {
  std::size_t timers = 0, tweens = 0, http = 0;
  std::multiset<std::string> sounds;  // names of the plays not ended or stopped
  bool operator==(const Running&) const = default;
};

std::string text(const Running& r) {
  std::string s = "timers " + std::to_string(r.timers) + ", tweens " + std::to_string(r.tweens) + ", HTTP " +
                  std::to_string(r.http) + ", sounds:";
  for (auto& n : r.sounds) s += " " + n;
  return s;
}

class AllGames : public testkit::AppFixture {
 protected:
  AllGames() : AppFixture("allgames", {}, nullptr, 28) {}
  // Every library at once; the test starts the app itself, and again later.
  void SetUp() override {
    makeFolders();
    if (!rt::assets::Library::hasClass("ui_map2")) {
      ASSERT_TRUE(rt::assets::Library::loadAll(std::string(KELVARA_SOURCE_ROOT) + "/assets"))
          << rt::assets::Library::error();
    }
    ASSERT_TRUE(peer.running()) << "python3 " << RANKPEER;
    leaderboard::main::Settings::setServer(peer.url());
  }
  void TearDown() override {
    stopApp();
    leaderboard::main::Settings::reset();
    removeFolders();
  }
  // A child registered with the leaderboard service, its key id in the key
  // file the app reads at its start; nothing of the exchange is left.
  void logIn() {
    auto h = std::make_unique<rt::host::HeadlessHost>(1024, 768);
    rt::io::setRoot(rt::io::Root::Storage, base + "/storage");
    std::string kid;
    leaderboard::main::RankLib::instance().register_(
        "kid@x.com", "abcd1234", "Kid", [&](const leaderboard::s::SRegister& r) { kid = r.Kid.value_or(""); });
    for (int i = 0; i < 400 && kid.empty(); ++i) {
      rt::net::Http::awaitReplies(rt::host::HeadlessHost::NET_SAFETY_MS);
      h->stepFrame();
    }
    ASSERT_FALSE(kid.empty()) << "registered";
    std::ofstream(base + "/storage/rankuixx.sav") << rt::codec::Json::write({{"kid", kid}});
    testkit::base::endHost(h);
  }
  // The scores the service received, by leaderboard id.
  std::map<int, int> uploads() {
    std::map<int, int> out;
    for (auto& r : peer.requests())
      if (r.value("type", 0) == 3) out[r.value("id", 0)] = r.value("score", 0);
    return out;
  }
  // Ends the app; a game still on show (after a failure) ends with its screen first.
  void stopApp() override {
    endShownGame();
    window.reset();
    AppFixture::stopApp();
  }
  void hostMade() override {
    if (std::getenv("KELVARA_ALLGAMES_DRAW")) host->setRenderEveryFrame(true);
    if (std::getenv("KELVARA_ALLGAMES_WINDOW")) {
      window = std::make_unique<rt::host::SdlHost>(rt::host::SdlHost::Options{}, *host);
      ASSERT_TRUE(window->ok()) << window->error();
    }
  }
  // One line of the memory report: "WHEN rss_kb=N rasters=BYTES sounds=BYTES".
  void report(const std::string& when) {
    const char* path = std::getenv("KELVARA_MEMORY_REPORT");
    if (!path) return;
    std::ofstream(path, std::ios::app) << when << " rss_kb=" << rt::host::MemoryRelease::residentKb()
                                       << " rasters=" << rt::CairoRenderer::liveRasterBytes()
                                       << " sounds=" << (window ? window->soundBytes() : 0) << "\n";
  }

  Running running() const {
    Running r{host->runtime().timers().size(), host->runtime().tweens().activeCount(), rt::net::Http::active(), {}};
    for (auto& p : host->audio().plays())
      if (!p.stopped && !p.completed) r.sounds.insert(p.name);
    return r;
  }

  // An advertisement on show is closed with its close button.
  void closeAd() {
    if (!rt::native::Ads::instance().interstitialShown()) return;
    rt::DisplayObject* close = rt::host::ScriptRunner::findVisible(host->stage(), rt::native::Ads::CLOSE_NAME);
    ASSERT_NE(close, nullptr);
    tapAt(close);
    ++adsClosed;
    EXPECT_FALSE(rt::native::Ads::instance().interstitialShown());
  }
  // ms of the app's time, an advertisement closed as soon as one shows.
  void wait(int ms) {
    for (int t = 0; t < ms; t += 100) {
      host->advance(100);
      ASSERT_NO_FATAL_FAILURE(closeAd());
    }
  }
  rt::DisplayObject* shown(const std::string& name) const {
    return rt::host::ScriptRunner::findVisible(host->stage(), name);
  }
  // Taps the buttons in turn as a child would: each once it shows, and again
  // while nothing comes of it (a screen may not take input yet): neither has
  // it gone nor has the next one (after the last, the map) come.
  void tapThrough(const std::vector<std::string>& names) {
    for (std::size_t k = 0; k < names.size(); ++k) {
      rt::DisplayObject* o = nullptr;
      for (int i = 0; i < 24 * 10 && !o; ++i) {
        ASSERT_NO_FATAL_FAILURE(closeAd());
        if (!(o = shown(names[k]))) host->stepFrame();
      }
      ASSERT_NE(o, nullptr) << "no " << names[k] << " on show\n" << rt::host::TreeDump::text(host->stage());
      const bool last = k + 1 == names.size();
      rt::DisplayObject* nextBefore = last ? nullptr : shown(names[k + 1]);
      auto acted = [&] {
        if (shown(names[k]) != o) return true;
        if (last) return map() != nullptr;
        rt::DisplayObject* next = shown(names[k + 1]);
        return next && next != nextBefore;
      };
      bool done = false;
      for (int tap = 0; tap < 10 && !done; ++tap) {
        tapAt(o);
        for (int i = 0; i < 12 && !(done = acted()); ++i) host->stepFrame();
      }
      ASSERT_TRUE(done) << "nothing came of " << names[k] << "\n" << rt::host::TreeDump::text(host->stage());
      host->advance(300);
    }
  }
  // Map → the game's building → the host screen with the game's root.
  void walkTo(const Game& g) {
    ASSERT_NO_FATAL_FAILURE(closeAd());
    ASSERT_NE(map(), nullptr);
    ASSERT_NE(map()->building(g.id), nullptr) << "building " << g.id;
    rt::Rectangle r = map()->building(g.id)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(game()->gameRoot(), nullptr);
    ASSERT_EQ(game()->gameRoot()->className(), g.root);
  }
  // The result on show → the share overlay with the play's score → back to the map.
  void shareAndBack(const Game& g, int score) {
    for (int i = 0; i < 24 * 3 && game() && !game()->share(); ++i) host->stepFrame();
    ASSERT_NE(game(), nullptr);
    ASSERT_NE(game()->share(), nullptr) << "the share overlay is on show";
    EXPECT_EQ(game()->share()->score(), score);
    ASSERT_NO_FATAL_FAILURE(wait(1000));  // the finished game's advertisement, when one comes
    ASSERT_NO_FATAL_FAILURE(tapThrough(g.back));
    ASSERT_NE(map(), nullptr) << "back on the map\n" << rt::host::TreeDump::text(host->stage());
  }
  // The save file as stored: Base64 of a JSON object; null when it is not.
  rt::codec::Json::Value savedFile() const {
    std::ifstream in(base + "/storage/kelvara.txt", std::ios::binary);
    std::string b64((std::istreambuf_iterator<char>(in)), {});
    auto raw = rt::codec::Base64::decode(b64);
    if (!raw) return nullptr;
    auto v = rt::codec::Json::parse(std::string(raw->begin(), raw->end()));
    return v && v->is_object() ? *v : nullptr;
  }

  ranktest::Peer peer;  // the local leaderboard service
  int adsClosed = 0;
  std::unique_ptr<rt::host::SdlHost> window;  // showing the run, when asked
};

// The game roots alive in a snapshot (classes games::<title>::Kva_<title>), and the rest.
std::map<std::string, int> roots(const std::map<std::string, int>& snapshot, bool wanted) {
  std::map<std::string, int> out;
  for (auto& [k, v] : snapshot) {
    std::string name = readable(k);
    bool root = name.rfind("games::", 0) == 0 && name.find("::Kva_") != std::string::npos;
    if (root == wanted) out[k] = v;
  }
  return out;
}

// Every game of the app's entry table has its line in the run's table, and no other.
TEST(AllGamesTable, NamesEveryGameOfTheApp) {
  std::set<int> app, run;
  for (auto& [key, make] : shell::com::manager::GameEntryTable::entries())
    if (key.first == GAME_TYPE) app.insert(key.second);
  for (const Game& g : games()) EXPECT_TRUE(run.insert(g.id).second) << "building " << g.id << " twice";
  EXPECT_EQ(run, app);
}

TEST_F(AllGames, EveryBuildingInTurnPlayedToItsResultAndNothingOfAnyGameLeft) {
  ASSERT_NO_FATAL_FAILURE(logIn());
  const std::map<std::string, int> beforeStart = rt::live::snapshot();
  ASSERT_NO_FATAL_FAILURE(startApp());
  ASSERT_NO_FATAL_FAILURE(wait(1000));
  report("map");
  const Running onMap = running();
  EXPECT_EQ(onMap.http, 0u);
  std::map<std::string, int> afterFirst;  // what lives on the map once a game was played
  std::map<int, int> scores;              // by leaderboard id, the results that have a score
  std::optional<std::size_t> timersAfterFirst;
  for (const Game& g : games()) {
    SCOPED_TRACE(g.root);
    ASSERT_NO_FATAL_FAILURE(walkTo(g));
    auto* main = dynamic_cast<framework::display::GameMain*>(game()->gameRoot());
    ASSERT_NE(main, nullptr) << "a game of the framework";
    const rt::scope::Id scope = main->teardownScope();
    int score = 0;
    ASSERT_NO_FATAL_FAILURE(g.win(*host, score));
    ASSERT_NO_FATAL_FAILURE(shareAndBack(g, score));
    RecordProperty(g.root, score);
    if (score > 0) scores[shell::com::GameConst::RANK_GAME_ID + g.id] = score;
    ASSERT_NO_FATAL_FAILURE(wait(3000));  // what the leaving started, and an advertisement
    EXPECT_FALSE(rt::scope::alive(scope));
    EXPECT_EQ(rt::singletons::count(scope), 0u) << "the game's singletons ended with it";
    // Timers as after the first game: the app's own clocks that start with a
    // first result (the leaderboard's) run on.
    Running now = running();
    if (!timersAfterFirst) timersAfterFirst = now.timers;
    Running expected = onMap;
    expected.timers = *timersAfterFirst;
    EXPECT_TRUE(now == expected) << "on the map before the games: " << text(onMap) << "\nnow: " << text(now);
    // Nothing of the game is left, not even its root; everything else is as
    // after the first game.
    const std::map<std::string, int> live = rt::live::snapshot();
    EXPECT_EQ(changes({}, roots(live, true)), "") << "game roots";
    if (afterFirst.empty()) afterFirst = roots(live, false);
    EXPECT_EQ(changes(afterFirst, roots(live, false)), "") << "the rest";
    report(g.root);
  }
  RecordProperty("ads_closed", adsClosed);
  EXPECT_EQ(uploads(), scores) << "every score reached the leaderboard";
  ASSERT_TRUE(host->screenshot(std::string(ALLGAMES_OUT) + "/allgames_map.png")) << "the map after every game";
  if (const char* path = std::getenv("KELVARA_MEMORY_REPORT"))
    std::ofstream(path, std::ios::app) << "peak peak_kb=" << rt::host::MemoryRelease::peakKb()
                                       << " rasters=" << rt::CairoRenderer::liveRasterPeakBytes()
                                       << " sounds=" << (window ? window->soundPeakBytes() : 0) << "\n";

  // The save file: Base64 of JSON, with the block-grid puzzle's slot at level 20.
  rt::codec::Json::Value saved = savedFile();
  ASSERT_TRUE(saved.is_object()) << "the save file reads as JSON";
  ASSERT_TRUE(saved.contains("gameData") && saved["gameData"].is_array()) << saved.dump();
  const std::string slot = std::to_string(GAME_TYPE) + "_" + std::to_string(BLOCK_GRID_ID) + "_";
  std::string progress;
  for (auto& entry : saved["gameData"])
    if (entry.is_string() && entry.get<std::string>().rfind(slot, 0) == 0) progress = entry.get<std::string>();
  EXPECT_EQ(progress, slot + R"({"passLevel":20})") << saved.dump();

  ASSERT_NO_FATAL_FAILURE(stopApp());
  EXPECT_EQ(changes(beforeStart, rt::live::snapshot()), "") << "every class as before the start";

  // A new start reads the same progress back through the app's own save layer.
  ASSERT_NO_FATAL_FAILURE(startApp());
  std::string read = "<none>";
  shell::com::manager::SaveLoadGameManager::I().load(
      GAME_TYPE, BLOCK_GRID_ID, [&](const rt::Value& v) { read = v.isNone() ? "<none>" : v.str(); },
      [&](const rt::Value&) { read = "<no table>"; });
  host->advance(200);
  EXPECT_EQ(read, R"({"passLevel":20})");
  ASSERT_NO_FATAL_FAILURE(stopApp());
  EXPECT_EQ(changes(beforeStart, rt::live::snapshot()), "") << "every class as before the start";
}

}  // namespace
}  // namespace allgames
