// Every child the fish shooting names is in its skins: a run through the
// help page, the play and the result reports no missing or mistyped child.
#include "Play.h"
#include "SkarnowTest.h"
#include "framework/Framework.h"
#include "games/skarnow/Kva_skarnow.h"
#include "games/skarnow/SceneCover.h"
#include "games/skarnow/SceneEnd.h"
#include "games/skarnow/SceneHelp.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace skntest {

using namespace framework;

using LookupTest = SkarnowTest;

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  // Emptied before the launch, so that reports left by an earlier test don't count against this
  // run.
  rt::native::DebugLog::clear();
  runtime.seed(5);
  host->launch(rt::make<games::skarnow::Kva_skarnow>());
  auto* cover = testkit::waitForScene<games::skarnow::SceneCover>(*this, 24 * 200);
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(cover->help_btn, nullptr);
  tapObject(cover->help_btn->content.get());
  auto* help = testkit::waitForScene<games::skarnow::SceneHelp>(*this, 24 * 200);
  ASSERT_NE(help, nullptr);
  tapObject(help->back_btn->content.get());
  // The cover is looked up again because the visit to the help page replaced the scene; the
  // earlier pointer must not be used.
  cover = testkit::waitForScene<games::skarnow::SceneCover>(*this, 24 * 200);
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  SceneGame* play = testkit::waitForScene<SceneGame>(*this, 24 * 200);
  ASSERT_NE(play, nullptr);
  // Shots are held back until the play has begun, as the scene is on show before that.
  for (int i = 0; i < 200 && !play->playing(); ++i) frames(1);
  Player player(stage(), [this](int n) { frames(n); });
  // The current scene is checked before the play's own flag is read, since the pointer is of no
  // use once the scene has changed. Missing every shot leads to the result by losing, without
  // aiming at fish.
  for (int i = 0; i < 24 * 200 && dynamic_cast<SceneGame*>(manager::SceneManager::I()->scene()) && !play->isOver; ++i) {
    player.miss();
    frames(20);
  }
  ASSERT_NE(testkit::waitForScene<games::skarnow::SceneEnd>(*this, 24 * 200), nullptr);
  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace skntest
