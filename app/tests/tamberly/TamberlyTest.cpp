#include "TamberlyTest.h"

#include <algorithm>

#include "framework/Framework.h"
#include "games/tamberly/Kva_tamberly.h"
#include "games/tamberly/SceneCover.h"
#include "games/wordkit/SoundPlayer.h"
#include "rt/assets/Library.h"
#include "rt/io/Files.h"

namespace tmbtest {

Host::Host() {
  for (const std::string& t : {kva::KvaGameEvent::EXIT_GAME, kva::KvaGameEvent::READ_DATA, kva::KvaGameEvent::SAVE_DATA,
                               kva::KvaGameEvent::SHOW_TIPS, kva::KvaGameEvent::SHOW_SHARE_BUTTON,
                               kva::KvaGameEvent::HIDE_SHARE_BUTTON})
    addEventListener(t, this, &Host::onEvent, true);
}

void Host::launch(rt::Ref<framework::display::GameMain> g, const std::string& quePath) {
  game = g;
  addChild(g);
  g->init("job", quePath, rt::Value::map());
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

void TamberlyTest::SetUpTestSuite() {
  rt::assets::Library::clear();
  for (const char* dir : {"/assets/framework", "/assets/wordkit", "/assets/tamberly"})
    ASSERT_TRUE(rt::assets::Library::loadAll(std::string(KELVARA_SOURCE_ROOT) + dir)) << rt::assets::Library::error();
}

void TamberlyTest::SetUp() {
  rt::AudioBackend::install(&audio);
  rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
  host = rt::make<Host>();
  stage().addChild(host);
}

void TamberlyTest::TearDown() {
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

framework::display::ui::UISceneBase* TamberlyTest::scene() const {
  return framework::manager::SceneManager::I()->scene();
}

games::tamberly::SceneGame* TamberlyTest::play() const {
  return dynamic_cast<games::tamberly::SceneGame*>(scene());
}

void TamberlyTest::toPlay(std::uint64_t seed) {
  using framework::manager::GameManager;
  runtime.seed(seed);
  host->launch(rt::make<games::tamberly::Kva_tamberly>());
  auto* cover = dynamic_cast<games::tamberly::SceneCover*>(scene());
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  for (int i = 0; i < 10 && !play(); ++i) frames(1);
  ASSERT_NE(play(), nullptr);
  EXPECT_FALSE(GameManager::I()->canClick);
  EXPECT_EQ(count("tmb.s_bg"), 1);  // heard during the count-in
  EXPECT_EQ(count("tmb.s_level"), 0);
  ASSERT_TRUE(untilOpen());
  EXPECT_EQ(count("tmb.s_level"), 1);
}

bool TamberlyTest::untilOpen() {
  for (int i = 0; i < 24 * 10 && play() && !framework::manager::GameManager::I()->canClick; ++i) frames(1);
  return play() && framework::manager::GameManager::I()->canClick;
}

void TamberlyTest::frames(int n) {
  for (int i = 0; i < n; ++i) runtime.stepFrame();
}

void TamberlyTest::tap(double x, double y) {
  stage().pointerDown(x, y);
  stage().pointerUp(x, y);
}

void TamberlyTest::tapObject(rt::DisplayObject* o) {
  ASSERT_NE(o, nullptr);
  rt::Rectangle r = o->getBounds(&stage());
  tap(r.x + r.width / 2, r.y + r.height / 2);
}

std::vector<std::string> TamberlyTest::played() const {
  std::vector<std::string> out;
  for (const std::string& line : audio.log())
    if (line.rfind("play ", 0) == 0) out.push_back(line.substr(5, line.find(" start=") - 5));
  return out;
}

int TamberlyTest::count(const std::string& sound) const {
  auto p = played();
  return static_cast<int>(std::count(p.begin(), p.end(), sound));
}

}  // namespace tmbtest
