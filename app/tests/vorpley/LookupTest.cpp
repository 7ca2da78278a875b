// Every child the spelling machine names is in its skins: a run through the
// cover, a play of every word (with a wrong letter each, and words with marks
// on fixed tiles), the end scene and back to the cover reports no missing or
// mistyped child.
#include "Play.h"
#include "VorpleyTest.h"
#include "framework/Framework.h"
#include "games/vorpley/Kva_vorpley.h"
#include "games/vorpley/SceneCover.h"
#include "games/vorpley/SceneEnd.h"
#include "rt/io/Files.h"
#include "rt/native/DebugLog.h"

namespace vrptest {
namespace {

using namespace framework;

class LookupTest : public VorpleyTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  template <class T>
  T* waitFor() {
    for (int i = 0; i < 24 * 10 && !dynamic_cast<T*>(scene()); ++i) frames(1);
    return dynamic_cast<T*>(scene());
  }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  rt::io::setRoot(rt::io::Root::Install, VORPLEY_FIXTURES "/marks");  // words with hyphens
  runtime.seed(21);
  host->launch(rt::make<games::vorpley::Kva_vorpley>(), "que/");
  auto* cover = waitFor<games::vorpley::SceneCover>();
  ASSERT_NE(cover, nullptr);
  tapObject(cover->levels[2]->content.get());
  tapObject(cover->start_btn->content.get());
  ASSERT_NE(waitFor<SceneGame>(), nullptr);
  Player player(stage(), [this](int n) { frames(n); });
  player.playToEnd(1);
  auto* end = waitFor<games::vorpley::SceneEnd>();
  ASSERT_NE(end, nullptr);
  tapObject(end->cover_btn->content.get());
  ASSERT_NE(waitFor<games::vorpley::SceneCover>(), nullptr);
  for (const std::string& line : rt::native::DebugLog::lines())
    EXPECT_NE(line.rfind("framework: ", 0), 0u) << line;
}

}  // namespace
}  // namespace vrptest
