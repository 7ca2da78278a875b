// Every child the spelling machine names is in its skins: a run through the
// cover, a play of every word (with a wrong letter each, and words with marks
// on fixed tiles), the end scene and back to the cover reports no missing or
// mistyped child.
#include "Play.h"
#include "VorpleyTest.h"
#include "games/vorpley/Kva_vorpley.h"
#include "games/vorpley/SceneCover.h"
#include "games/vorpley/SceneEnd.h"
#include "rt/io/Files.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace vrptest {
namespace {

using LookupTest = VorpleyTest;
using testkit::waitForScene;

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  rt::io::setRoot(rt::io::Root::Install, VORPLEY_FIXTURES "/marks");  // words with hyphens
  runtime.seed(21);
  host->launch(rt::make<games::vorpley::Kva_vorpley>(), "que/");
  auto* cover = waitForScene<games::vorpley::SceneCover>(*this);
  ASSERT_NE(cover, nullptr);
  tapObject(cover->levels[2]->content.get());
  tapObject(cover->start_btn->content.get());
  ASSERT_NE(waitForScene<SceneGame>(*this), nullptr);
  Player player(stage(), [this](int n) { frames(n); });
  player.playToEnd(1);
  auto* end = waitForScene<games::vorpley::SceneEnd>(*this);
  ASSERT_NE(end, nullptr);
  tapObject(end->cover_btn->content.get());
  ASSERT_NE(waitForScene<games::vorpley::SceneCover>(*this), nullptr);
  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vrptest
