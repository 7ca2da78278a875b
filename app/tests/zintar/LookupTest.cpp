// Every child the bubble-and-cannon game and its plain cover name is in their
// skins: a run through the cover, the difficulty scene, a play with right and
// wrong shots to time-up, the result box and back to the cover reports no
// missing or mistyped child.
#include "Play.h"
#include "ZintarTest.h"
#include "framework/Framework.h"
#include "games/zintar/BoxEnd.h"
#include "games/zintar/Kva_zintar.h"
#include "games/zintar/SceneCover.h"
#include "games/zintar/SceneDifficult.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace znttest {
namespace {

using namespace framework;

class LookupTest : public ZintarTest {
 protected:
  games::zintar::BoxEnd* box() { return dynamic_cast<games::zintar::BoxEnd*>(manager::BoxManager::I()->box()); }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  runtime.seed(3);
  host->launch(rt::make<games::zintar::Kva_zintar>());
  auto* cover = testkit::waitForScene<games::zintar::SceneCover>(*this);
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  auto* diff = testkit::waitForScene<games::zintar::SceneDifficult>(*this);
  ASSERT_NE(diff, nullptr);
  tapObject(diff->btnList.back()->content.get());
  SceneGame* play = testkit::waitForScene<SceneGame>(*this);
  ASSERT_NE(play, nullptr);
  for (int i = 0; i < 24 * 5 && !play->playing(); ++i) frames(1);
  ASSERT_TRUE(play->playing());
  Player player(stage(), [this](int n) { frames(n); });
  // A wrong and a right shot: both bursts, both reactions, the cannon's firing.
  EXPECT_TRUE(player.answer(false));
  EXPECT_TRUE(player.answer(true));
  while (playScene() && !playScene()->isOver) player.answer(true);
  for (int i = 0; i < 24 * 5 && !box(); ++i) frames(1);
  ASSERT_NE(box(), nullptr);
  tapObject(box()->cover_btn->content.get());
  ASSERT_NE(testkit::waitForScene<games::zintar::SceneCover>(*this), nullptr);
  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace znttest
