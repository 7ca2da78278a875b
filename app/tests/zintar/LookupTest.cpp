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

namespace znttest {
namespace {

using namespace framework;

class LookupTest : public ZintarTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  template <class T>
  T* waitFor() {
    for (int i = 0; i < 24 * 10 && !dynamic_cast<T*>(scene()); ++i) frames(1);
    return dynamic_cast<T*>(scene());
  }
  games::zintar::BoxEnd* box() { return dynamic_cast<games::zintar::BoxEnd*>(manager::BoxManager::I()->box()); }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  runtime.seed(3);
  host->launch(rt::make<games::zintar::Kva_zintar>());
  auto* cover = waitFor<games::zintar::SceneCover>();
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  auto* diff = waitFor<games::zintar::SceneDifficult>();
  ASSERT_NE(diff, nullptr);
  tapObject(diff->btnList.back()->content.get());
  SceneGame* play = waitFor<SceneGame>();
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
  ASSERT_NE(waitFor<games::zintar::SceneCover>(), nullptr);
  for (const std::string& line : rt::native::DebugLog::lines())
    EXPECT_NE(line.rfind("framework: ", 0), 0u) << line;
}

}  // namespace
}  // namespace znttest
