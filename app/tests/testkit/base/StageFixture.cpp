/*
 * Gives each test a runtime and a sound recorder of its own and undoes the global state
 * afterwards. The backend, the game manager and AppVO are shared by all tests in the process, so
 * TearDown() must clear them while runtime and audio still exist.
 */
#include "testkit/base/StageFixture.h"

#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"

namespace testkit::base {

void StageFixture::SetUp() { rt::AudioBackend::install(&audio); }

void StageFixture::TearDown() {
  // The game ends first, while its stage and sound backend are still in place. The backend is
  // uninstalled last, because it points at a member that dies with the fixture.
  resetFramework();
  stage().removeChildren();
  rt::SoundMixer::stopAll();
  rt::AudioBackend::install(nullptr);
}

void StageFixture::endGame() { framework::manager::GameManager::I()->destoryGame(); }

void StageFixture::resetFramework() {
  endGame();
  framework::vo::AppVO::ROOT = nullptr;
  framework::vo::AppVO::STAGE = nullptr;
}

void StageFixture::frames(int n) {
  for (int i = 0; i < n; ++i) runtime.stepFrame();
}

void StageFixture::tap(double x, double y) {
  // Down and up come at the same point with no frame between them, so the target cannot move away
  // during the tap.
  stage().pointerDown(x, y);
  stage().pointerUp(x, y);
}

}  // namespace testkit::base
