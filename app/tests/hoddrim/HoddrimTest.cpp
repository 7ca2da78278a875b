#include "HoddrimTest.h"

#include <algorithm>

#include "framework/Framework.h"
#include "games/hoddrim/Kva_hoddrim.h"
#include "rt/assets/Library.h"
#include "rt/io/Files.h"

namespace hdmtest {

Host::Host() {
  for (const std::string& t : {kva::KvaGameEvent::EXIT_GAME, kva::KvaGameEvent::READ_DATA, kva::KvaGameEvent::SAVE_DATA,
                               kva::KvaGameEvent::SHOW_TIPS, kva::KvaGameEvent::SHOW_SHARE_BUTTON,
                               kva::KvaGameEvent::HIDE_SHARE_BUTTON})
    addEventListener(t, this, &Host::onEvent, true);
}

void Host::launch(rt::Ref<framework::display::GameMain> g, const std::string& quePath, const rt::Value& data) {
  game = g;
  addChild(g);
  g->init("games/hoddrim/", quePath, data);
}

void Host::end() {
  if (!game) return;
  rt::Ref<framework::display::GameMain> g = std::move(game);
  g->destroy();
  removeChild(g.get());
}

int Host::count(const std::string& type) const {
  return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](auto& r) { return r.first == type; }));
}

void Host::onEvent(kva::KvaGameEvent& e) {
  requests.push_back({e.type().substr(kva::KvaGameEvent::NAME.size()), e.data});
  if (e.type() == kva::KvaGameEvent::EXIT_GAME) end();
}

void HoddrimTest::SetUpTestSuite() {
  if (rt::assets::Library::hasClass("hdm.scene_game") && rt::assets::Library::hasClass("b_box")) return;
  rt::assets::Library::clear();
  for (const char* dir : {"/assets/framework", "/assets/wordkit", "/assets/hoddrim"})
    ASSERT_TRUE(rt::assets::Library::loadAll(std::string(KELVARA_SOURCE_ROOT) + dir)) << rt::assets::Library::error();
}

void HoddrimTest::SetUp() {
  rt::AudioBackend::install(&audio);
  rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
  host = rt::make<Host>();
  stage().addChild(host);
}

void HoddrimTest::TearDown() {
  host->end();
  host.reset();
  framework::manager::GameManager::I()->destoryGame();
  framework::vo::AppVO::ROOT = nullptr;
  framework::vo::AppVO::STAGE = nullptr;
  stage().removeChildren();
  rt::SoundMixer::stopAll();
  rt::AudioBackend::install(nullptr);
}

void HoddrimTest::frames(int n) {
  for (int i = 0; i < n; ++i) runtime.stepFrame();
}

void HoddrimTest::tap(double x, double y) {
  stage().pointerDown(x, y);
  stage().pointerUp(x, y);
}

void HoddrimTest::tapObject(rt::DisplayObject* o) {
  ASSERT_NE(o, nullptr);
  rt::Rectangle r = o->getBounds(&stage());
  tap(r.x + r.width / 2, r.y + r.height / 2);
}

std::vector<std::string> HoddrimTest::played() const {
  std::vector<std::string> out;
  for (const std::string& line : audio.log())
    if (line.rfind("play ", 0) == 0) out.push_back(line.substr(5, line.find(" start=") - 5));
  return out;
}

int HoddrimTest::count(const std::string& sound) const {
  auto p = played();
  return static_cast<int>(std::count(p.begin(), p.end(), sound));
}

void HoddrimTest::startRace(int board, std::vector<std::pair<int, int>> who, std::uint64_t seed) {
  runtime.seed(seed);
  if (!host->game) host->launch(rt::make<games::hoddrim::Kva_hoddrim>());
  auto g = GameVO::I();
  g->playerList.clear();
  for (auto [id, type] : who) g->playerList.push_back(rt::make<PlayerVO>(id, type));
  g->mapVO = rt::make<games::hoddrim::vo::MapVO>(board);
  framework::manager::GameController::I()->showScene<games::hoddrim::scene::SceneGame>();
  ASSERT_NE(play(), nullptr);
}

games::hoddrim::scene::SceneGame* HoddrimTest::play() const {
  return dynamic_cast<games::hoddrim::scene::SceneGame*>(framework::manager::SceneManager::I()->scene());
}

}  // namespace hdmtest
