/*
 * Adds to the stage fixture what tests of single games need: asset libraries and question files
 * from the source tree, taps on display objects, and the names of the sounds played. The sound
 * names are read out of the recorder's text log, so they cover what was started since that log was
 * last cleared. Tests of loose pieces call startPieces() first and put their skins on layer.
 */
#include "testkit/StubStage.h"

#include <algorithm>

#include "framework/Framework.h"
#include "games/wordkit/SoundPlayer.h"
#include "rt/assets/Library.h"
#include "rt/io/Files.h"

namespace testkit {

void StubStage::loadLibraries(std::initializer_list<std::string> folders) {
  // Starts from an empty library, so a test sees these folders alone and not what an earlier test
  // loaded.
  rt::assets::Library::clear();
  for (const std::string& dir : folders)
    ASSERT_TRUE(rt::assets::Library::loadAll(sourceRoot() + "/assets/" + dir)) << rt::assets::Library::error();
}

void StubStage::SetUp() {
  StageFixture::SetUp();
  rt::io::setRoot(rt::io::Root::Install, sourceRoot());
}

void StubStage::endGame() {
  StageFixture::endGame();
  // Goes after the game, which may still use the player while it is being ended.
  games::wordkit::SoundPlayer::destory();
}

void StubStage::tapObject(rt::DisplayObject* o) {
  // Leaves only this helper; the calling test goes on unless it checks for a fatal failure itself.
  ASSERT_NE(o, nullptr);
  // Bounds are taken in stage coordinates at the time of the call, so position and scale of the
  // parents are included.
  rt::Rectangle r = o->getBounds(&stage());
  tap(r.x + r.width / 2, r.y + r.height / 2);
}

std::vector<std::string> StubStage::played() const {
  std::vector<std::string> out;
  // A line reads "play NAME start=...", and the name is what stands between. In "play vrp.s_bg
  // start=0" the marker is found at 13, so 13 - 5 = 8 characters are taken from position 5.
  for (const std::string& line : audio.log())
    if (line.rfind("play ", 0) == 0) out.push_back(line.substr(5, line.find(" start=") - 5));
  return out;
}

void StubStage::startPieces() {
  framework::utils::Process::I()->start();
  layer = rt::make<rt::Sprite>();
  stage().addChild(layer);
}

int StubStage::count(const std::string& sound) const {
  auto p = played();
  return static_cast<int>(std::count(p.begin(), p.end(), sound));
}

}  // namespace testkit
