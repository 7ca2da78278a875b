/*
 * Plays a game without the app around it: a host on the stage takes the game's requests, notes
 * them and ends the game when it asks to leave. The fixture loads the libraries once, then gives
 * each test a recording audio backend and a new host, and clears the shared state afterwards.
 * Tests drive the game by stepping frames and tapping stage points, then read back requests and
 * sounds.
 */
#include "ZintarTest.h"

#include <algorithm>

#include "framework/Framework.h"
#include "rt/assets/Library.h"
#include "rt/io/Files.h"

namespace znttest {

Host::Host() {
  for (const std::string& t : {kva::KvaGameEvent::EXIT_GAME, kva::KvaGameEvent::READ_DATA, kva::KvaGameEvent::SAVE_DATA,
                               kva::KvaGameEvent::SHOW_TIPS, kva::KvaGameEvent::SHOW_SHARE_BUTTON,
                               kva::KvaGameEvent::HIDE_SHARE_BUTTON})
    addEventListener(t, this, &Host::onEvent, true);
}

void Host::launch(rt::Ref<framework::display::GameMain> g) {
  game = g;
  addChild(g);
  g->init("job", "lib2/que/", rt::Value::map());
}

// Does nothing without a game, so the teardown may call it after the game has already left through
// EXIT_GAME.
void Host::end() {
  if (!game) return;
  // This local reference keeps the game alive through destroy() and removeChild().
  rt::Ref<framework::display::GameMain> g = std::move(game);
  g->destroy();
  removeChild(g.get());
}

int Host::count(const std::string& type) const {
  return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](auto& r) { return r.first == type; }));
}

void Host::onEvent(kva::KvaGameEvent& e) {
  // The common prefix is cut off, so count() must be asked for the short name.
  requests.push_back({e.type().substr(kva::KvaGameEvent::NAME.size()), e.data});
  if (e.type() == kva::KvaGameEvent::EXIT_GAME) end();
}

void ZintarTest::SetUpTestSuite() {
  // One class from the game's library and one from the fixtures must both be there; otherwise
  // everything is cleared and loaded again.
  if (rt::assets::Library::hasClass("znt.scene_game") && rt::assets::Library::hasClass("test.cannon_short")) return;
  rt::assets::Library::clear();
  for (const char* dir : {"/assets/framework", "/assets/arithcover", "/assets/zintar"})
    ASSERT_TRUE(rt::assets::Library::loadAll(std::string(KELVARA_SOURCE_ROOT) + dir)) << rt::assets::Library::error();
  ASSERT_TRUE(rt::assets::Library::loadAll(ZINTAR_FIXTURES)) << rt::assets::Library::error();
}

void ZintarTest::SetUp() {
  rt::AudioBackend::install(&audio);
  rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
  host = rt::make<Host>();
  stage().addChild(host);
}

void ZintarTest::TearDown() {
  host->end();
  host.reset();
  framework::manager::GameManager::I()->destoryGame();
  framework::vo::AppVO::ROOT = nullptr;
  framework::vo::AppVO::STAGE = nullptr;
  stage().removeChildren();
  rt::SoundMixer::stopAll();
  rt::AudioBackend::install(nullptr);
}

void ZintarTest::frames(int n) {
  for (int i = 0; i < n; ++i) runtime.stepFrame();
}

void ZintarTest::tap(double x, double y) {
  stage().pointerDown(x, y);
  stage().pointerUp(x, y);
}

void ZintarTest::tapObject(rt::DisplayObject* o) {
  ASSERT_NE(o, nullptr);
  rt::Rectangle r = o->getBounds(&stage());
  tap(r.x + r.width / 2, r.y + r.height / 2);
}

// Cuts the name out of the log line: "play boom start=0" gives "boom".
std::vector<std::string> ZintarTest::played() const {
  std::vector<std::string> out;
  for (const std::string& line : audio.log())
    if (line.rfind("play ", 0) == 0) out.push_back(line.substr(5, line.find(" start=") - 5));
  return out;
}

int ZintarTest::count(const std::string& sound) const {
  auto p = played();
  return static_cast<int>(std::count(p.begin(), p.end(), sound));
}

}  // namespace znttest
