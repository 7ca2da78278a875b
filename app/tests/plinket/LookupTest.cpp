// Every child the sentence bridge names is in its skins: a run through the
// help box, a play of every sentence (each one first in a wrong order, so
// Dudu falls before he crosses), the end scene and back to the cover reports
// no missing or mistyped child.
#include "Play.h"
#include "PlinketTest.h"
#include "framework/Framework.h"
#include "games/plinket/BoxHelp.h"
#include "games/plinket/Kva_plinket.h"
#include "games/plinket/SceneCover.h"
#include "games/plinket/SceneEnd.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace plktest {
namespace {

using namespace framework;
using LookupTest = PlinketTest;
using testkit::waitForScene;

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  runtime.seed(3);
  host->launch(rt::make<games::plinket::Kva_plinket>());
  auto* cover = waitForScene<games::plinket::SceneCover>(*this);
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(cover->help_btn, nullptr);
  tapObject(cover->help_btn->content.get());
  frames(1);
  auto* help = dynamic_cast<games::plinket::BoxHelp*>(manager::BoxManager::I()->box());
  ASSERT_NE(help, nullptr);
  ASSERT_NE(help->close_btn, nullptr);
  tapObject(help->close_btn.get());
  for (int i = 0; i < 24 && manager::BoxManager::I()->box(); ++i) frames(1);
  ASSERT_EQ(manager::BoxManager::I()->box(), nullptr);
  tapObject(cover->start_btn->content.get());
  ASSERT_NE(waitForScene<SceneGame>(*this), nullptr);
  Player player(stage(), [this](int n) { frames(n); });
  player.waitForPlacing();
  while (SceneGame* s = playScene()) {
    int step = s->step;
    player.fill(s, true);
    player.waitForPlacing();
    ASSERT_NE(playScene(), nullptr);
    ASSERT_EQ(playScene()->step, step) << "the same sentence after the fall";
    player.fill(playScene(), false);
    player.waitForPlacing();
    if (playScene()) {
      ASSERT_EQ(playScene()->step, step + 1);
    }
  }
  auto* end = waitForScene<games::plinket::SceneEnd>(*this);
  ASSERT_NE(end, nullptr);
  tapObject(end->cover_btn->content.get());
  ASSERT_NE(waitForScene<games::plinket::SceneCover>(*this), nullptr);
  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace plktest
