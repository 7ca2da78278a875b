// Every child the falling-bones game and its plain cover name is in their
// skins: a run through the cover, the difficulty box, a play with right,
// wrong and missed bones and every key of the pad, the end scene and back to
// the cover reports no missing or mistyped child.
#include "Play.h"
#include "WobbinTest.h"
#include "framework/Framework.h"
#include "games/wobbin/BoxDifficult.h"
#include "games/wobbin/Kva_wobbin.h"
#include "games/wobbin/SceneCover.h"
#include "games/wobbin/SceneEnd.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace wbntest {
namespace {

using namespace framework;

class LookupTest : public WobbinTest {};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  runtime.seed(3);
  host->launch(rt::make<games::wobbin::Kva_wobbin>());
  auto* cover = testkit::waitForScene<games::wobbin::SceneCover>(*this);
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  auto* box = dynamic_cast<games::wobbin::BoxDifficult*>(manager::BoxManager::I()->box());
  ASSERT_NE(box, nullptr);
  tapObject(box->itemList.front()->content.get());
  tapObject(box->go_btn->content.get());
  SceneGame* play = testkit::waitForScene<SceneGame>(*this);
  ASSERT_NE(play, nullptr);
  for (int i = 0; i < 24 * 5 && !play->playing(); ++i) frames(1);
  ASSERT_TRUE(play->playing());
  Player player(stage(), [this](int n) { frames(n); });
  player.type("0123456789");
  player.del();
  EXPECT_TRUE(player.answer(false));
  EXPECT_TRUE(player.answer(true));
  // The rest fall past the fence unanswered until time is up.
  for (int i = 0; i < 24 * 200 && playScene() && !playScene()->isOver; ++i) frames(1);
  auto* end = testkit::waitForScene<games::wobbin::SceneEnd>(*this);
  ASSERT_NE(end, nullptr);
  tapObject(end->cover_btn->content.get());
  ASSERT_NE(testkit::waitForScene<games::wobbin::SceneCover>(*this), nullptr);
  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace wbntest
