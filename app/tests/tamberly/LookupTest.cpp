// Every child the word-card matching game names is in its skins: a run
// through the cover, both boards (a wrong pair before each right one, so
// lines run back and pair cards fly), the end scene and back to the cover
// reports no missing or mistyped child.
#include "Play.h"
#include "TamberlyTest.h"
#include "games/tamberly/SceneCover.h"
#include "games/tamberly/SceneEnd.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace tmbtest {
namespace {

using LookupTest = TamberlyTest;
using testkit::waitForScene;

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  toPlay(7);
  Player player([this](rt::DisplayObject* o) { tapObject(o); }, [this](int n) { frames(n); });
  player.playAll(true);
  for (auto& f : player.faults) ADD_FAILURE() << f;
  EXPECT_GT(player.wrongs, 0);
  auto* end = waitForScene<games::tamberly::SceneEnd>(*this);
  ASSERT_NE(end, nullptr);
  tapObject(end->cover_btn->content.get());
  ASSERT_NE(waitForScene<games::tamberly::SceneCover>(*this), nullptr);
  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tmbtest
