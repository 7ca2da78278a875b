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

namespace skntest {

using namespace framework;

class LookupTest : public SkarnowTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  template <class T>
  T* waitFor() {
    for (int i = 0; i < 24 * 200 && !dynamic_cast<T*>(scene()); ++i) frames(1);
    return dynamic_cast<T*>(scene());
  }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  runtime.seed(5);
  host->launch(rt::make<games::skarnow::Kva_skarnow>());
  auto* cover = waitFor<games::skarnow::SceneCover>();
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(cover->help_btn, nullptr);
  tapObject(cover->help_btn->content.get());
  auto* help = waitFor<games::skarnow::SceneHelp>();
  ASSERT_NE(help, nullptr);
  tapObject(help->back_btn->content.get());
  cover = waitFor<games::skarnow::SceneCover>();
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  SceneGame* play = waitFor<SceneGame>();
  ASSERT_NE(play, nullptr);
  for (int i = 0; i < 200 && !play->playing(); ++i) frames(1);
  Player player(stage(), [this](int n) { frames(n); });
  for (int i = 0; i < 24 * 200 && dynamic_cast<SceneGame*>(scene()) && !play->isOver; ++i) {
    player.miss();
    frames(20);
  }
  ASSERT_NE(waitFor<games::skarnow::SceneEnd>(), nullptr);
  for (const std::string& line : rt::native::DebugLog::lines())
    EXPECT_NE(line.rfind("framework: ", 0), 0u) << line;
}

}  // namespace skntest
