/*
 * Gives the framework tests a common starting point and a way to find leaked objects. The asset
 * libraries load once per suite, while each test begins from a reset framework. What a test leaves
 * behind is measured against counts taken at its start.
 */
#include "FrameworkTest.h"

#include "fixture/FixSingleton.h"
#include "framework/Framework.h"
#include "rt/assets/Library.h"

void FrameworkTest::SetUpTestSuite() {
  rt::assets::Library::clear();
  ASSERT_TRUE(rt::assets::Library::load(std::string(KELVARA_SOURCE_ROOT) + "/assets/framework/framework.lib.json"))
      << rt::assets::Library::error();
  ASSERT_TRUE(rt::assets::Library::load(std::string(FRAMEWORK_TEST_DATA) + "/fixture.lib.json"))
      << rt::assets::Library::error();
}

void FrameworkTest::endGame() {
  StageFixture::endGame();
  fixture::FixSingleton::destory();
}

void FrameworkTest::resetFramework() {
  StageFixture::resetFramework();
  framework::vo::AppVO::STAGE_WIDTH = 1024;
  framework::vo::AppVO::STAGE_HEIGHT = 768;
}

void FrameworkTest::SetUp() {
  StageFixture::SetUp();
  resetFramework();
  frames(1);
  // Counted after the reset and one frame, so objects made by the set-up are not blamed on the
  // test.
  baseline = rt::live::total();
  baselineSnapshot = rt::live::snapshot();
}

std::vector<std::string> FrameworkTest::played() const {
  std::vector<std::string> out;
  for (auto& p : audio.plays()) out.push_back(p.name);
  return out;
}

std::string FrameworkTest::liveReport() const {
  std::string out;
  auto now = rt::live::snapshot();
  for (auto& [k, v] : now) {
    int before = baselineSnapshot.count(k) ? baselineSnapshot.at(k) : 0;
    if (v != before) out += k + ": " + std::to_string(v - before) + "\n";
  }
  return out;
}
