#include "MizzardTest.h"

#include <algorithm>

#include "framework/Framework.h"
#include "games/mizzard/Kva_mizzard.h"
#include "games/mizzard/SceneCover.h"
#include "games/wordkit/SoundPlayer.h"
#include "rt/assets/Library.h"
#include "rt/io/Files.h"

namespace mzdtest {

Host::Host() {
  for (const std::string& t : {kva::KvaGameEvent::EXIT_GAME, kva::KvaGameEvent::READ_DATA, kva::KvaGameEvent::SAVE_DATA,
                               kva::KvaGameEvent::SHOW_TIPS, kva::KvaGameEvent::SHOW_SHARE_BUTTON,
                               kva::KvaGameEvent::HIDE_SHARE_BUTTON})
    addEventListener(t, this, &Host::onEvent, true);
}

void Host::launch(rt::Ref<framework::display::GameMain> g, const std::string& que) {
  game = g;
  addChild(g);
  g->init("job", que, rt::Value::map());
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

void MizzardTest::SetUpTestSuite() {
  rt::assets::Library::clear();
  for (const char* dir : {"/assets/framework", "/assets/wordkit", "/assets/mizzard"})
    ASSERT_TRUE(rt::assets::Library::loadAll(std::string(KELVARA_SOURCE_ROOT) + dir)) << rt::assets::Library::error();
}

void MizzardTest::SetUp() {
  rt::AudioBackend::install(&audio);
  rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
  host = rt::make<Host>();
  stage().addChild(host);
}

void MizzardTest::TearDown() {
  host->end();
  host.reset();
  framework::manager::GameManager::I()->destoryGame();
  games::wordkit::SoundPlayer::destory();
  framework::vo::AppVO::ROOT = nullptr;
  framework::vo::AppVO::STAGE = nullptr;
  stage().removeChildren();
  rt::SoundMixer::stopAll();
  rt::AudioBackend::install(nullptr);
}

void MizzardTest::frames(int n) {
  for (int i = 0; i < n; ++i) runtime.stepFrame();
}

void MizzardTest::tap(double x, double y) {
  stage().pointerDown(x, y);
  stage().pointerUp(x, y);
}

void MizzardTest::tapObject(rt::DisplayObject* o) {
  ASSERT_NE(o, nullptr);
  rt::Rectangle r = o->getBounds(&stage());
  tap(r.x + r.width / 2, r.y + r.height / 2);
}

std::vector<std::string> MizzardTest::played() const {
  std::vector<std::string> out;
  for (const std::string& line : audio.log())
    if (line.rfind("play ", 0) == 0) out.push_back(line.substr(5, line.find(" start=") - 5));
  return out;
}

int MizzardTest::count(const std::string& sound) const {
  auto p = played();
  return static_cast<int>(std::count(p.begin(), p.end(), sound));
}

framework::display::ui::UISceneBase* PlayFixture::scene() { return framework::manager::SceneManager::I()->scene(); }
games::mizzard::SceneGame* PlayFixture::play() { return dynamic_cast<games::mizzard::SceneGame*>(scene()); }
games::mizzard::SceneEnd* PlayFixture::end() { return dynamic_cast<games::mizzard::SceneEnd*>(scene()); }

void PlayFixture::toPlay(std::uint64_t seed, bool countIn, const std::string& que) {
  runtime.seed(seed);
  host->launch(rt::make<games::mizzard::Kva_mizzard>(), que);
  auto* cover = dynamic_cast<games::mizzard::SceneCover*>(scene());
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  for (int i = 0; i < 10 && !play(); ++i) frames(1);
  ASSERT_NE(play(), nullptr);
  if (countIn) toOpen();
}

void PlayFixture::toEnd() {
  for (int i = 0; i < 24 * 30 && !end(); ++i) frames(1);
  ASSERT_NE(end(), nullptr);
}

void PlayFixture::toOpen() {
  for (int i = 0; i < 24 * 20 && play() && !(play()->answerOpen() && framework::manager::GameManager::I()->canClick); ++i)
    frames(1);
  ASSERT_TRUE(play() && play()->answerOpen());
}

std::vector<int> PlayFixture::flyLabels() {
  std::vector<int> out;
  if (!play()) return out;
  for (int i = 0; i < play()->content->numChildren(); ++i)
    if (auto* f = dynamic_cast<framework::display::effect::FlyScore*>(
            framework::display::ui::UIGameBase::selfOf(play()->content->getChildAt(i))))
      out.push_back(f->data().toInt());
  return out;
}

}  // namespace mzdtest
