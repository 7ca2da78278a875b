// Every child the block-grid puzzle names is in its skins: a run through the
// help pages, the level choice, a level with its questions, a reset and the
// end box reports no missing or mistyped child.
#include "NubbickTest.h"
#include "Solve.h"
#include "framework/Framework.h"
#include "games/nubbick/BoxEnd.h"
#include "games/nubbick/SceneCover.h"
#include "games/nubbick/SceneHelp.h"
#include "games/nubbick/SceneLevel.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace nbktest {
namespace {

using namespace framework;
using games::nubbick::MapVO;

class LookupTest : public NubbickTest {
 protected:
  void tapButton(games::nubbick::MenuScene* s, const std::string& name) {
    ASSERT_NE(s->button(name), nullptr) << name;
    tapObject(s->button(name)->content.get());
    frames(1);
  }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  launch(R"({"passLevel":19})");
  auto* cover = testkit::waitForScene<games::nubbick::SceneCover>(*this);
  ASSERT_NE(cover, nullptr);
  tapButton(cover, "help_btn");
  auto* help = testkit::waitForScene<games::nubbick::SceneHelp>(*this);
  ASSERT_NE(help, nullptr);
  tapObject(help->helpBox->next_btn->content.get());
  tapObject(help->helpBox->prev_btn->content.get());
  tapButton(help, "level_btn");
  auto* level = testkit::waitForScene<games::nubbick::SceneLevel>(*this);
  ASSERT_NE(level, nullptr);
  tapObject(level->levelBox->next_btn->content.get());  // the page of levels 11 to 20
  frames(1);
  tapObject(level->levelBox->itemList.back()->content.get());
  frames(1);
  ASSERT_NE(play(), nullptr);
  ASSERT_EQ(GameSingleton::I()->curLevel, 20);
  for (int i = 0; i < 24 * 5 && !manager::GameManager::I()->canClick; ++i) frames(1);
  tapObject(play()->reset_btn->content.get());
  std::optional<Solution> s = solve(BoardModel(MapVO::createMap(20)), true, 10);
  ASSERT_TRUE(s);
  for (const CellPos& p : s->taps) {
    settle();
    tapCell(p.row, p.col);
    if (p.row == BoardModel::BOTTOM) answer(true);
    settle();
  }
  for (int i = 0; i < 24 * 5 && !dynamic_cast<games::nubbick::BoxEnd*>(manager::BoxManager::I()->box()); ++i) frames(1);
  ASSERT_NE(dynamic_cast<games::nubbick::BoxEnd*>(manager::BoxManager::I()->box()), nullptr);
  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace nbktest
