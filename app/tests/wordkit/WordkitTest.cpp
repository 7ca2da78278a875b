#include "WordkitTest.h"

#include <algorithm>

#include "framework/Framework.h"
#include "games/wordkit/SoundPlayer.h"
#include "rt/assets/Library.h"
#include "rt/io/Files.h"

void WordkitTest::SetUpTestSuite() {
  rt::assets::Library::clear();
  for (const char* dir : {"/assets/framework", "/assets/wordkit", "/assets/skarnow", "/assets/vorpley",
                          "/assets/tamberly", "/assets/mizzard", "/assets/glenquist", "/assets/plinket",
                          "/assets/gorrimay"})
    ASSERT_TRUE(rt::assets::Library::loadAll(sourceRoot() + dir)) << rt::assets::Library::error();
}

void WordkitTest::resetGames() {
  framework::manager::GameManager::I()->destoryGame();
  games::wordkit::SoundPlayer::destory();
  framework::vo::AppVO::ROOT = nullptr;
  framework::vo::AppVO::STAGE = nullptr;
  framework::vo::AppVO::QUE_PATH = "";
}

void WordkitTest::SetUp() {
  rt::AudioBackend::install(&audio);
  rt::io::setRoot(rt::io::Root::Install, sourceRoot());
  resetGames();
  frames(1);
  baseline = rt::live::total();
}

void WordkitTest::TearDown() {
  resetGames();
  stage().removeChildren();
  rt::SoundMixer::stopAll();
  rt::AudioBackend::install(nullptr);
}

void WordkitTest::frames(int n) {
  for (int i = 0; i < n; ++i) runtime.stepFrame();
}

void WordkitTest::tap(double x, double y) {
  stage().pointerDown(x, y);
  stage().pointerUp(x, y);
}

void WordkitTest::tapObject(rt::DisplayObject* o) {
  ASSERT_NE(o, nullptr);
  rt::Rectangle r = o->getBounds(&stage());
  tap(r.x + r.width / 2, r.y + r.height / 2);
}

std::vector<std::string> WordkitTest::played() const {
  std::vector<std::string> out;
  for (const std::string& line : audio.log())
    if (line.rfind("play ", 0) == 0) out.push_back(line.substr(5, line.find(" start=") - 5));
  return out;
}

int WordkitTest::count(const std::string& sound) const {
  auto p = played();
  return static_cast<int>(std::count(p.begin(), p.end(), sound));
}

std::string WordkitTest::readText(const std::string& relPath) {
  std::string out;
  bool done = false;
  rt::io::readText(rt::io::Root::Install, relPath, [&](const rt::io::TextResult& r) {
    EXPECT_TRUE(r.ok) << relPath << ": " << r.error;
    out = r.text;
    done = true;
  });
  for (int i = 0; i < 5 && !done; ++i) frames(1);
  EXPECT_TRUE(done);
  return out;
}
