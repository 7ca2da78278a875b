// Every child the idiom grid names is in its skins: a run through the
// difficulty, the draw, a play with a wrong drop and the help box, the won
// end, and a second play lost on time reports no missing or mistyped child.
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

namespace qlptest {
namespace {

using namespace framework;
using games::quillop::GameSingleton;
using games::quillop::scene::SceneCover;
using games::quillop::scene::SceneDifficult;
using games::quillop::scene::SceneEnd;
using games::quillop::scene::SceneRandWord;

class LookupTest : public QuillopTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  template <class T>
  T* waitFor() {
    for (int i = 0; i < 24 * 10 && !dynamic_cast<T*>(scene()); ++i) frames(1);
    return dynamic_cast<T*>(scene());
  }
  // Cover → difficulty 2 → draw → play, through the count-in.
  SceneGame* toPlay() {
    auto* cover = waitFor<SceneCover>();
    if (!cover) return nullptr;
    tapObject(cover->start_btn->content.get());
    auto* level = waitFor<SceneDifficult>();
    if (!level) return nullptr;
    tapObject(level->btnList.at(1)->content.get());
    auto* draw = waitFor<SceneRandWord>();
    if (!draw) return nullptr;
    tapObject(draw->start_btn->content.get());
    SceneGame* s = waitFor<SceneGame>();
    for (int i = 0; s && i < 24 * 10 && !s->playing(); ++i) frames(1);
    return s && s->playing() ? s : nullptr;
  }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  runtime.seed(8);
  host->launch(rt::make<games::quillop::Kva_quillop>());
  auto* cover = waitFor<SceneCover>();
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  auto* level = waitFor<SceneDifficult>();
  ASSERT_NE(level, nullptr);
  tapObject(level->btnList.at(0)->content.get());
  auto* draw = waitFor<SceneRandWord>();
  ASSERT_NE(draw, nullptr);
  tapObject(draw->rand_btn->content.get());
  tapObject(draw->back_btn->content.get());
  level = waitFor<SceneDifficult>();
  ASSERT_NE(level, nullptr);
  tapObject(level->back_btn->content.get());
  SceneGame* s = toPlay();
  ASSERT_NE(s, nullptr);
  Player p(stage(), [this](int n) { frames(n); });
  ASSERT_TRUE(p.missOne());
  tapObject(s->help_btn->content.get());
  auto* help = dynamic_cast<games::quillop::box::BoxHelp*>(manager::BoxManager::I()->box());
  ASSERT_NE(help, nullptr);
  tapObject(help->close_btn.get());
  ASSERT_EQ(manager::BoxManager::I()->box(), nullptr);
  while (p.fillOne()) {
  }
  EXPECT_TRUE(GameSingleton::I()->win);
  auto* end = waitFor<SceneEnd>();
  ASSERT_NE(end, nullptr);
  frames(24 * 3);  // the win effect has run: the cover button answers
  tapObject(end->cover_btn->content.get());
  // The second play runs out of its minute: the lost end.
  s = toPlay();
  ASSERT_NE(s, nullptr);
  frames(24 * 62);
  EXPECT_FALSE(GameSingleton::I()->win);
  ASSERT_NE(waitFor<SceneEnd>(), nullptr);
  frames(24 * 3);
  for (const std::string& line : rt::native::DebugLog::lines())
    EXPECT_NE(line.rfind("framework: ", 0), 0u) << line;
}

}  // namespace
}  // namespace qlptest
