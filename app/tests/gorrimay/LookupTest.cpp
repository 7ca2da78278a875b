// Every child the flying pigs name is in their skins: a run through the
// cover, the exit confirmation, every level with a wrong wing first (the
// pig's wrong animation), the pigs flying off, the end scene and back to the
// cover reports no missing or mistyped child.
#include "GorrimayTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/gorrimay/Kva_gorrimay.h"
#include "games/gorrimay/SceneCover.h"
#include "games/gorrimay/SceneEnd.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace grmtest {

class LookupTest : public GorrimayTest {};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  runtime.seed(8);
  host->launch(rt::make<games::gorrimay::Kva_gorrimay>());
  auto* cover = testkit::waitForScene<games::gorrimay::SceneCover>(*this);
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  SceneGame* play = testkit::waitForScene<SceneGame>(*this);
  ASSERT_NE(play, nullptr);
  for (int i = 0; i < 200 && !play->playing(); ++i) frames(1);
  ASSERT_TRUE(testkit::declineExit(*this));
  Player player(stage(), [this](int n) { frames(n); });
  player.playToEnd(true);
  EXPECT_GT(player.wrongs, 0);
  auto* end = testkit::waitForScene<games::gorrimay::SceneEnd>(*this);
  ASSERT_NE(end, nullptr);
  tapObject(end->cover_btn->content.get());
  ASSERT_NE(testkit::waitForScene<games::gorrimay::SceneCover>(*this), nullptr);
  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace grmtest
