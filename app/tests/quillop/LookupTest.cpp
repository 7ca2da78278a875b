// Every child the idiom grid names is in its skins: a run through the
// difficulty, the draw, a play with a wrong drop, the help box and the exit
// confirmation, the won end, and a second play lost on time reports no
// missing or mistyped child.
#include "Play.h"
#include "QuillopTest.h"
#include "framework/Framework.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/Kva_quillop.h"
#include "games/quillop/box/BoxHelp.h"
#include "games/quillop/scene/SceneCover.h"
#include "games/quillop/scene/SceneDifficult.h"
#include "games/quillop/scene/SceneEnd.h"
#include "games/quillop/scene/SceneRandWord.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace qlptest {
namespace {

using framework::manager::BoxManager;
using games::quillop::GameSingleton;
using games::quillop::scene::SceneCover;
using games::quillop::scene::SceneDifficult;
using games::quillop::scene::SceneEnd;
using games::quillop::scene::SceneRandWord;

class LookupTest : public QuillopTest {
 protected:
  // Cover → difficulty 2 → draw → play, through the count-in.
  SceneGame* toPlay() {
    auto* cover = testkit::waitForScene<SceneCover>(*this);
    if (!cover) return nullptr;
    tapObject(cover->start_btn->content.get());
    auto* level = testkit::waitForScene<SceneDifficult>(*this);
    if (!level) return nullptr;
    tapObject(level->btnList.at(1)->content.get());
    auto* draw = testkit::waitForScene<SceneRandWord>(*this);
    if (!draw) return nullptr;
    tapObject(draw->start_btn->content.get());
    SceneGame* s = testkit::waitForScene<SceneGame>(*this);
    for (int i = 0; s && i < 24 * 10 && !s->playing(); ++i) frames(1);
    return s && s->playing() ? s : nullptr;
  }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  runtime.seed(8);
  host->launch(rt::make<games::quillop::Kva_quillop>());
  auto* cover = testkit::waitForScene<SceneCover>(*this);
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  auto* level = testkit::waitForScene<SceneDifficult>(*this);
  ASSERT_NE(level, nullptr);
  tapObject(level->btnList.at(0)->content.get());
  auto* draw = testkit::waitForScene<SceneRandWord>(*this);
  ASSERT_NE(draw, nullptr);
  tapObject(draw->rand_btn->content.get());
  tapObject(draw->back_btn->content.get());
  level = testkit::waitForScene<SceneDifficult>(*this);
  ASSERT_NE(level, nullptr);
  tapObject(level->back_btn->content.get());
  SceneGame* s = toPlay();
  ASSERT_NE(s, nullptr);
  Player p(stage(), [this](int n) { frames(n); });
  ASSERT_TRUE(p.missOne());
  tapObject(s->help_btn->content.get());
  auto* help = dynamic_cast<games::quillop::box::BoxHelp*>(BoxManager::I()->box());
  ASSERT_NE(help, nullptr);
  tapObject(help->close_btn.get());
  ASSERT_EQ(BoxManager::I()->box(), nullptr);
  ASSERT_TRUE(testkit::declineExit(*this));
  while (p.fillOne()) {
  }
  EXPECT_TRUE(GameSingleton::I()->win);
  auto* end = testkit::waitForScene<SceneEnd>(*this);
  ASSERT_NE(end, nullptr);
  frames(24 * 3);  // the win effect has run: the cover button answers
  tapObject(end->cover_btn->content.get());
  // The second play runs out of its minute: the lost end.
  s = toPlay();
  ASSERT_NE(s, nullptr);
  frames(24 * 62);
  EXPECT_FALSE(GameSingleton::I()->win);
  ASSERT_NE(testkit::waitForScene<SceneEnd>(*this), nullptr);
  frames(24 * 3);
  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace qlptest
