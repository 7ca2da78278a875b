// Every child the magnifier hunt and its plain cover name is in their skins:
// a run through the cover, the difficulty box, five levels with a wrong
// answer, the help box and the pass banner, the win box, then a play lost on
// time and the lose box reports no missing or mistyped child.
#include "FrondelTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/frondel/BoxDifficult.h"
#include "games/frondel/BoxHelp.h"
#include "games/frondel/BoxLose.h"
#include "games/frondel/BoxWin.h"
#include "games/frondel/Kva_frondel.h"
#include "games/frondel/SceneCover.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace frdtest {
namespace {

using namespace framework;

class LookupTest : public FrondelTest {
 protected:
  template <class T>
  T* boxOf() {
    for (int i = 0; i < 24 * 10 && !dynamic_cast<T*>(manager::BoxManager::I()->box()); ++i) frames(1);
    return dynamic_cast<T*>(manager::BoxManager::I()->box());
  }
  // The cover → the difficulty box → item 1 → go → the first question.
  SceneGame* coverToQuestion() {
    auto* cover = testkit::waitForScene<games::frondel::SceneCover>(*this);
    if (!cover) return nullptr;
    tapObject(cover->start_btn->content.get());
    auto* diff = boxOf<games::frondel::BoxDifficult>();
    if (!diff) return nullptr;
    tapObject(diff->itemList.front()->content.get());
    tapObject(diff->go_btn->content.get());
    for (int i = 0; i < 24 * 5 && playScene() && !playScene()->questionOpen(); ++i) frames(1);
    return playScene() && playScene()->questionOpen() ? playScene() : nullptr;
  }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  runtime.seed(3);
  host->launch(rt::make<games::frondel::Kva_frondel>());
  SceneGame* s = coverToQuestion();
  ASSERT_NE(s, nullptr);
  Player p(stage(), [this](int n) { frames(n); });
  p.tap(s->help_btn->content.get());
  auto* help = boxOf<games::frondel::BoxHelp>();
  ASSERT_NE(help, nullptr);
  tapObject(help->close_btn.get());
  ASSERT_TRUE(p.answer(false));
  for (int i = 0; i < 24 * 200 && playScene() && !manager::BoxManager::I()->box(); ++i) {
    if (!p.answer(true)) frames(1);
    p.waitForQuestion(24 * 6);
  }
  auto* win = boxOf<games::frondel::BoxWin>();
  ASSERT_NE(win, nullptr);
  tapObject(win->cover_btn->content.get());
  ASSERT_NE(s = coverToQuestion(), nullptr);
  for (int i = 0; i < 24 * 130 && !s->isOver(); ++i) frames(1);
  auto* lose = boxOf<games::frondel::BoxLose>();
  ASSERT_NE(lose, nullptr);
  tapObject(lose->cover_btn->content.get());
  ASSERT_NE(testkit::waitForScene<games::frondel::SceneCover>(*this), nullptr);
  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace frdtest
