// Every child the dice board race names is in its skins: a run through the
// help page, both choices with their tips, each of the four boards with all
// seven figures left through the quit box, a race with the exit confirmation
// on to the win box with its dice, cut-scenes and wheel, and the question box
// on a question cell put on the road (no board holds one) reports no missing
// or mistyped child.
#include "HoddrimTest.h"
#include "Race.h"
#include "framework/Framework.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/Kva_hoddrim.h"
#include "games/hoddrim/box/BoxLottery.h"
#include "games/hoddrim/box/BoxQuitGame.h"
#include "games/hoddrim/box/BoxWin.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/manager/MovieManager.h"
#include "games/hoddrim/question/BoxQuestion.h"
#include "games/hoddrim/question/QuestionLibMananger.h"
#include "games/hoddrim/scene/SceneCover.h"
#include "games/hoddrim/scene/SceneHelp.h"
#include "games/hoddrim/scene/SceneSelectMap.h"
#include "games/hoddrim/scene/SceneSelectPlayer.h"
#include "rt/native/DebugLog.h"
#include "testkit/FrameworkReports.h"

namespace hdmtest {
namespace {

using namespace games::hoddrim;
using framework::manager::BoxManager;
using framework::manager::GameManager;

class LookupTest : public HoddrimTest {
 protected:
  template <class T>
  T* box() {
    return dynamic_cast<T*>(BoxManager::I()->box());
  }
  void tap(const rt::Ref<framework::display::ui::UIButton>& b) { tapObject(b->content.get()); }
  // Per figure: 1 a person, 2 a computer.
  void choose(scene::SceneSelectPlayer* s, const std::vector<int>& taps) {
    for (std::size_t i = 0; i < taps.size(); ++i)
      for (int t = 0; t < taps[i]; ++t) tapObject(s->buttons[i]->content.get());
  }
  // Cover → the figures chosen → board → the race, until a person may throw.
  scene::SceneGame* toRace(const std::vector<int>& taps, int board) {
    auto* cover = testkit::waitForScene<scene::SceneCover>(*this);
    if (!cover) return nullptr;
    tap(cover->start_btn);
    auto* players = testkit::waitForScene<scene::SceneSelectPlayer>(*this);
    if (!players) return nullptr;
    choose(players, taps);
    tap(players->start_btn);
    auto* maps = testkit::waitForScene<scene::SceneSelectMap>(*this);
    if (!maps) return nullptr;
    tapObject(maps->buttons.at(static_cast<std::size_t>(board - 1))->content.get());
    tap(maps->start_btn);
    scene::SceneGame* s = testkit::waitForScene<scene::SceneGame>(*this);
    if (!s || !until([] { return GameManager::I()->canClick; }, 24 * 120)) return nullptr;
    return s;
  }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  rt::native::DebugLog::clear();
  runtime.seed(7);
  host->launch(rt::make<Kva_hoddrim>(), "lib2/que/");
  GameSingleton::I()->bookVO = {1, 1, 1, 1};
  int loads = 0;
  question::QuestionLibMananger::I()->load([&] { ++loads; }, [&] { ++loads; });
  ASSERT_TRUE(until([&] { return loads > 0; }));
  ASSERT_FALSE(GameSingleton::I()->queList.empty());
  std::vector<rt::Ref<vo::QueVO>> questions = GameSingleton::I()->queList;

  auto* cover = testkit::waitForScene<scene::SceneCover>(*this);
  ASSERT_NE(cover, nullptr);
  tap(cover->help_btn);
  auto* help = testkit::waitForScene<scene::SceneHelp>(*this);
  ASSERT_NE(help, nullptr);
  tap(help->back_btn);
  cover = testkit::waitForScene<scene::SceneCover>(*this);
  ASSERT_NE(cover, nullptr);
  tap(cover->start_btn);
  auto* players = testkit::waitForScene<scene::SceneSelectPlayer>(*this);
  ASSERT_NE(players, nullptr);
  tap(players->start_btn);  // nobody chosen: a tip
  choose(players, {1, 2});
  tap(players->start_btn);
  auto* maps = testkit::waitForScene<scene::SceneSelectMap>(*this);
  ASSERT_NE(maps, nullptr);
  tap(maps->start_btn);  // no board chosen: a tip
  tap(maps->back_btn);
  players = testkit::waitForScene<scene::SceneSelectPlayer>(*this);
  ASSERT_NE(players, nullptr);
  tap(players->back_btn);

  // Every board with every figure, left through the quit box at a person's turn.
  for (int board = 1; board <= 4; ++board) {
    SCOPED_TRACE("board " + std::to_string(board));
    scene::SceneGame* s = toRace({1, 2, 2, 2, 2, 2, 2}, board);
    ASSERT_NE(s, nullptr);
    tap(s->back_btn);
    auto* quit = box<box::BoxQuitGame>();
    ASSERT_NE(quit, nullptr);
    tapObject(quit->yes_btn);
  }

  // A race to the win: a person and a computer on board 3.
  scene::SceneGame* s = toRace({1, 2}, 3);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(testkit::declineExit(*this));
  int wheels = 0;
  for (int i = 0; i < 24 * 60 * 30 && !box<box::BoxWin>(); ++i) {
    if (!BoxManager::I()->box() && GameManager::I()->canClick && s->dice_btn->content->mouseEnabled()) {
      tap(s->dice_btn);
    } else if (auto* wheel = box<box::BoxLottery>(); wheel && !wheel->isPC() && wheel->status() <= 2) {
      wheels += wheel->status() == 1;
      tapObject(wheel->play_mc);
      frames(12);
    }
    frames(1);
  }
  auto* win = box<box::BoxWin>();
  ASSERT_NE(win, nullptr);
  EXPECT_GT(wheels, 0) << "the person spun the wheel";
  EXPECT_GT(manager::MovieManager::I()->cached(), 0u) << "a cut-scene played";
  frames(24 * 4);
  ASSERT_TRUE(win->cover_btn->visible());
  tapObject(win->cover_btn);
  ASSERT_NE(testkit::waitForScene<scene::SceneCover>(*this), nullptr);

  // The question box on a question cell three cells on, answered wrong, looked at and ended.
  GameSingleton::I()->queList = questions;
  startRace(1, {{2, PlayerVO::TYPE_PLAYER}, {5, PlayerVO::TYPE_PC}});
  for (auto& n : GameVO::I()->mapVO->road) n->type = 101;
  GameVO::I()->mapVO->road[3]->type = vo::NodeVO::TYPE_QUESTION;
  ASSERT_TRUE(until([] { return GameManager::I()->canClick; }));
  manager::DiceGameManager::I()->playDice(3);
  ASSERT_TRUE(
      until([&] { return box<question::BoxQuestion>() && box<question::BoxQuestion>()->item->answersShown(); }));
  auto* q = box<question::BoxQuestion>();
  question::AnswerItem* wrong = nullptr;
  for (auto& a : q->item->itemList)
    if (a->visible() && a->text() != q->item->que()->ans) wrong = a.get();
  ASSERT_NE(wrong, nullptr);
  tapObject(wrong->content.get());
  tapObject(q->ok_btn);
  tapObject(q->look_btn);
  tapObject(q->end_btn);
  EXPECT_EQ(BoxManager::I()->box(), nullptr);
  frames(24 * 2);

  EXPECT_EQ(testkit::frameworkReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hdmtest
