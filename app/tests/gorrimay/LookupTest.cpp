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
#include "testkit/ScreenRun.h"

namespace grmtest {

class LookupTest : public GorrimayTest {};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  testkit::ScreenRun run(*this);
  runtime.seed(8);
  host->launch(rt::make<games::gorrimay::Kva_gorrimay>());
  auto* cover = run.waitFor<games::gorrimay::SceneCover>();
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  SceneGame* play = run.waitFor<SceneGame>();
  ASSERT_NE(play, nullptr);
  for (int i = 0; i < 200 && !play->playing(); ++i) frames(1);
  ASSERT_TRUE(run.declineExit());
  Player player(stage(), [this](int n) { frames(n); });
  player.playToEnd(true);
  EXPECT_GT(player.wrongs, 0);
  auto* end = run.waitFor<games::gorrimay::SceneEnd>();
  ASSERT_NE(end, nullptr);
  tapObject(end->cover_btn->content.get());
  ASSERT_NE(run.waitFor<games::gorrimay::SceneCover>(), nullptr);
  EXPECT_EQ(run.childFaults(), std::vector<std::string>{});
}

}  // namespace grmtest
