// Every child the word-card matching game names is in its skins: a run
// through the cover, both boards (a wrong pair before each right one, so
// lines run back and pair cards fly), the end scene and back to the cover
// reports no missing or mistyped child.
#include "Play.h"
#include "TamberlyTest.h"
#include "framework/Framework.h"
#include "games/tamberly/SceneCover.h"
#include "games/tamberly/SceneEnd.h"
#include "rt/native/DebugLog.h"

namespace tmbtest {
namespace {

using namespace framework;

class LookupTest : public TamberlyTest {
 protected:
  template <class T>
  T* waitFor() {
    for (int i = 0; i < 24 * 10 && !dynamic_cast<T*>(scene()); ++i) frames(1);
    return dynamic_cast<T*>(scene());
  }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  toPlay(7);
  Player player([this](rt::DisplayObject* o) { tapObject(o); }, [this](int n) { frames(n); });
  player.playAll(true);
  for (auto& f : player.faults) ADD_FAILURE() << f;
  EXPECT_GT(player.wrongs, 0);
  auto* end = waitFor<games::tamberly::SceneEnd>();
  ASSERT_NE(end, nullptr);
  tapObject(end->cover_btn->content.get());
  ASSERT_NE(waitFor<games::tamberly::SceneCover>(), nullptr);
  for (const std::string& line : rt::native::DebugLog::lines())
    EXPECT_NE(line.rfind("framework: ", 0), 0u) << line;
}

}  // namespace
}  // namespace tmbtest
