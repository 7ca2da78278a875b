#include "NubbickTest.h"

#include <algorithm>

#include "framework/Framework.h"
#include "games/nubbick/Kva_nubbick.h"
#include "games/nubbick/SceneCover.h"
#include "rt/assets/Library.h"
#include "rt/io/Files.h"

namespace nbktest {

Host::Host() {
  for (const std::string& t : {kva::KvaGameEvent::EXIT_GAME, kva::KvaGameEvent::READ_DATA, kva::KvaGameEvent::SAVE_DATA,
                               kva::KvaGameEvent::SHOW_TIPS, kva::KvaGameEvent::SHOW_SHARE_BUTTON,
                               kva::KvaGameEvent::HIDE_SHARE_BUTTON})
    addEventListener(t, this, &Host::onEvent, true);
}

void Host::launch(rt::Ref<framework::display::GameMain> g) {
  game = g;
  addChild(g);
  g->init("games/nubbick/", "lib2/que/", rt::Value::map());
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
  if (e.type() == kva::KvaGameEvent::READ_DATA) {
    if (e.data[0].isCallback()) e.data[0].call(slot ? rt::Value(*slot) : rt::Value());
  } else if (e.type() == kva::KvaGameEvent::SAVE_DATA) {
    slot = e.data[0].str();
    if (e.data[1].isCallback()) e.data[1].call();
  } else if (e.type() == kva::KvaGameEvent::EXIT_GAME) {
    end();
  }
}

void NubbickTest::SetUpTestSuite() {
  rt::assets::Library::clear();
  for (const char* dir : {"/assets/framework", "/assets/nubbick"})
    ASSERT_TRUE(rt::assets::Library::loadAll(std::string(KELVARA_SOURCE_ROOT) + dir)) << rt::assets::Library::error();
}

void NubbickTest::SetUp() {
  rt::AudioBackend::install(&audio);
  rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
  host = rt::make<Host>();
  stage().addChild(host);
}

void NubbickTest::TearDown() {
  host->end();
  host.reset();
  framework::manager::GameManager::I()->destoryGame();
  GameSingleton::destory();
  framework::vo::AppVO::ROOT = nullptr;
  framework::vo::AppVO::STAGE = nullptr;
  stage().removeChildren();
  rt::SoundMixer::stopAll();
  rt::AudioBackend::install(nullptr);
}

void NubbickTest::frames(int n) {
  for (int i = 0; i < n; ++i) runtime.stepFrame();
}

void NubbickTest::advance(int ms) { runtime.advance(ms); }

void NubbickTest::tap(double x, double y) {
  stage().pointerDown(x, y);
  stage().pointerUp(x, y);
}

void NubbickTest::tapObject(rt::DisplayObject* o) {
  ASSERT_NE(o, nullptr);
  rt::Rectangle r = o->getBounds(&stage());
  tap(r.x + r.width / 2, r.y + r.height / 2);
}

std::vector<std::string> NubbickTest::played() const {
  std::vector<std::string> out;
  for (const std::string& line : audio.log())
    if (line.rfind("play ", 0) == 0) out.push_back(line.substr(5, line.find(" start=") - 5));
  return out;
}

int NubbickTest::count(const std::string& sound) const {
  auto p = played();
  return static_cast<int>(std::count(p.begin(), p.end(), sound));
}

framework::display::ui::UISceneBase* NubbickTest::scene() const { return framework::manager::SceneManager::I()->scene(); }

void NubbickTest::launch(std::optional<std::string> slot, std::uint64_t seed) {
  runtime.seed(seed);
  host->slot = std::move(slot);
  host->launch(rt::make<games::nubbick::Kva_nubbick>());
}

void NubbickTest::playLevel(int level) {
  GameSingleton::I()->curLevel = level;
  framework::manager::GameController::I()->showScene<SceneGame>();
  ASSERT_NE(play(), nullptr);
  for (int i = 0; i < 24 * 5 && !framework::manager::GameManager::I()->canClick; ++i) frames(1);
  ASSERT_TRUE(framework::manager::GameManager::I()->canClick) << "the count-in ended";
}

void NubbickTest::tapCell(int row, int col) {
  ASSERT_NE(play(), nullptr);
  rt::Point p = play()->map->index2position({static_cast<double>(row), static_cast<double>(col)});
  tap(p.x, p.y);
  frames(1);
}

void NubbickTest::answer(bool right) {
  ASSERT_NE(play(), nullptr);
  auto& box = *play()->queBox;
  ASSERT_TRUE(box.visible());
  for (std::size_t i = 0; i < box.txtList.size(); ++i)
    if ((box.txtList[i]->text() == std::to_string(box.queVO.answer)) == right) {
      tapObject(box.btnList[i]->content.get());
      frames(1);
      return;
    }
  FAIL() << "no such choice";
}

void NubbickTest::settle() {
  for (int i = 0; i < 24 * 10; ++i) {
    SceneGame* s = play();
    if (!s) return;
    if (!s->map->moving() && blocksStill(*s->map) && (GameSingleton::I()->canClickGrid || s->waiting())) return;
    frames(1);
  }
  ADD_FAILURE() << "the move never ended";
}

}  // namespace nbktest
