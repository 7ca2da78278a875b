// The screens around the race in a stub host: cover, help, the choice of
// participants and of the board, the win box, and leaving the game from each
// place with nothing of it left behind.
#include "HoddrimTest.h"
#include "Race.h"
#include "framework/Framework.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/Kva_hoddrim.h"
#include "games/hoddrim/box/BoxWin.h"
#include "games/hoddrim/display/EffectTips.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/manager/MovieManager.h"
#include "games/hoddrim/question/ImageLoader.h"
#include "games/hoddrim/question/QuestionLibMananger.h"
#include "games/hoddrim/scene/SceneCover.h"
#include "games/hoddrim/scene/SceneHelp.h"
#include "games/hoddrim/scene/SceneSelectMap.h"
#include "games/hoddrim/scene/SceneSelectPlayer.h"
#include "rt/tween/Tween.h"

namespace hdmtest {
namespace {

using namespace games::hoddrim;
using framework::manager::SceneManager;

// Drives the game's screens by tapping their display objects and reads the outcome from the scene
// manager, the box manager and GameVO. at<T>() tells which screen is on show, toPlayers() and
// choose() bring a test to the participant choice and set its buttons, and tipEffects() feeds both
// tips() and tipBadge(). The game's state sits in singletons, so tests that loop over cases or
// seeds tear the fixture down and set it up again in each round. The last test loops without that,
// so leftovers of one round would show.
class SetupTest : public HoddrimTest {
 protected:
  template <class T>
  T* at() const {
    // Null when the scene on show is of another type, so the same call fetches a screen and checks
    // that it is the current one.
    return dynamic_cast<T*>(SceneManager::I()->scene());
  }
  std::vector<display::EffectTips*> tipEffects() {
    std::vector<display::EffectTips*> out;
    auto* layer = framework::manager::EffectManager::I()->container.get();
    // The layer holds display objects; selfOf() leads from each to its UI object, and the cast
    // passes over effects that are not tips.
    for (int i = 0; i < layer->numChildren(); ++i)
      if (auto* t =
              dynamic_cast<display::EffectTips*>(framework::display::ui::UIGameBase::selfOf(layer->getChildAt(i))))
        out.push_back(t);
    return out;
  }
  std::vector<std::string> tips() {
    std::vector<std::string> out;
    for (auto* t : tipEffects()) out.push_back(t->msg());
    return out;
  }
  // The tip's badge as drawn: the frame of its figure and of its person or computer mark.
  std::pair<int, int> tipBadge() {
    auto effects = tipEffects();
    // {0, 0} stands for "not exactly one tip". A missing mark gives 0 in the second place only.
    if (effects.size() != 1) return {0, 0};
    auto* icon = effects[0]->icon();
    auto* mark = icon->getClipByName("st_mc");
    return {icon->currentFrame(), mark ? mark->currentFrame() : 0};
  }
  void toPlayers() {
    // A failed ASSERT here ends this helper, not the test that called it.
    host->launch(rt::make<Kva_hoddrim>());
    ASSERT_NE(at<scene::SceneCover>(), nullptr);
    tapObject(at<scene::SceneCover>()->start_btn->content.get());
    ASSERT_NE(at<scene::SceneSelectPlayer>(), nullptr);
  }
  // taps[i] is the number of taps on figure i + 1. A shorter list leaves the remaining figures out
  // of the race; a longer one than there are buttons would index past them.
  void choose(std::vector<int> taps) {
    auto* s = at<scene::SceneSelectPlayer>();
    for (std::size_t i = 0; i < taps.size(); ++i)
      for (int t = 0; t < taps[i]; ++t) tapObject(s->buttons[i]->content.get());
  }
};

TEST_F(SetupTest, TheCoverLeadsToTheHelpAndBack) {
  host->launch(rt::make<Kva_hoddrim>());
  EXPECT_EQ(count("hdm.s_game_name"), 1);
  auto* cover = at<scene::SceneCover>();
  ASSERT_NE(cover, nullptr);
  tapObject(cover->help_btn->content.get());
  auto* help = at<scene::SceneHelp>();
  ASSERT_NE(help, nullptr);
  tapObject(help->back_btn->content.get());
  EXPECT_NE(at<scene::SceneCover>(), nullptr);
  // One click for the help button and one for the way back.
  EXPECT_EQ(count("sound_b_click"), 2);
}

TEST_F(SetupTest, ThePeopleAndComputersChosenDecideWhetherTheRaceCanStart) {
  struct Case {
    std::vector<int> taps;  // per figure: 1 person, 2 computer, 3 back to not taking part
    const char* tip;
    // 0 means that the start is refused with the tip; otherwise the length expected of playerList.
    std::size_t racers;
    // The tip's badge (frames of the figure and of its mark): a person where
    // none is chosen, a computer beside the lone person.
    std::pair<int, int> badge = {0, 0};
  };
  const std::pair<int, int> firstAsPerson = {2, 2}, secondAsComputer = {3, 3};
  // The lack of a person is reported before the lack of a second racer: two computers, {2, 2},
  // still get the first message. The badge shows the first figure that is not the lone person:
  // figure 2 for {1}, but figure 1 for {0, 0, 1}, hence frame 2 with the computer's mark 3.
  const Case cases[] = {
      {{}, "请选择一个或以上玩家进行游戏", 0, firstAsPerson},
      {{2, 2}, "请选择一个或以上玩家进行游戏", 0, firstAsPerson},
      {{1}, "请选择两个或以上角色进行游戏", 0, secondAsComputer},
      {{1, 3}, "请选择两个或以上角色进行游戏", 0, secondAsComputer},
      {{0, 0, 1}, "请选择两个或以上角色进行游戏", 0, {2, 3}},
      {{1, 2}, "", 2},
      {{0, 0, 1, 0, 0, 0, 2}, "", 2},
      {{1, 1, 1, 1, 1, 1, 1}, "", 7},
      {{2, 2, 2, 1, 2, 2, 2}, "", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.taps));
    // The test framework calls these two once around the whole test, so each case does it by hand
    // to start from a fresh game. The first pass discards the automatic set-up, and the automatic
    // TearDown ends the last case.
    TearDown();
    SetUp();
    toPlayers();
    auto* s = at<scene::SceneSelectPlayer>();
    ASSERT_EQ(s->buttons.size(), 7u);
    choose(c.taps);
    for (std::size_t i = 0; i < c.taps.size(); ++i) {
      // The type runs 0, 1, 2 and back to 0, and the frame is one higher: two taps give type 2 on
      // frame 3, three taps type 0 on frame 1.
      EXPECT_EQ(s->buttons[i]->type(), c.taps[i] % 3);
      EXPECT_EQ(s->buttons[i]->currentFrame(), c.taps[i] % 3 + 1);
    }
    // Read before the tap on start, so nothing that tap adds can satisfy the check at the end.
    int chose = count("hdm.s_chose");
    tapObject(s->start_btn->content.get());
    if (c.racers == 0) {
      EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
      EXPECT_EQ(tipBadge(), c.badge);
      EXPECT_EQ(at<scene::SceneSelectPlayer>(), s) << "the screen stays";
      continue;
    }
    EXPECT_TRUE(tips().empty());
    ASSERT_NE(at<scene::SceneSelectMap>(), nullptr);
    auto& list = GameVO::I()->playerList;
    ASSERT_EQ(list.size(), c.racers);
    // The list is in shuffled turn order, so a racer is matched to its taps by id and not by
    // place; ids start at 1.
    for (auto& p : list) EXPECT_EQ(p->type, c.taps[static_cast<std::size_t>(p->id - 1)] % 3);
    EXPECT_GT(chose, 0);
  }
}

TEST_F(SetupTest, TheTurnOrderIsShuffled) {
  std::set<std::vector<int>> orders;
  // Fixed seeds make the twelve orders the same in every run of the test.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    TearDown();
    SetUp();
    runtime.seed(seed);
    toPlayers();
    choose({1, 1, 1});
    tapObject(at<scene::SceneSelectPlayer>()->start_btn->content.get());
    std::vector<int> order;
    for (auto& p : GameVO::I()->playerList) order.push_back(p->id);
    orders.insert(order);
  }
  // Three racers have 3! = 6 possible orders. Without a shuffle the set would hold a single one;
  // four out of twelve seeds leaves room for repeats.
  EXPECT_GE(orders.size(), 4u);
}

TEST_F(SetupTest, ABoardMustBeChosenAndIsBuiltAnewEachTime) {
  toPlayers();
  choose({1, 2});
  tapObject(at<scene::SceneSelectPlayer>()->start_btn->content.get());
  auto* s = at<scene::SceneSelectMap>();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->buttons.size(), 4u);
  ASSERT_NE(s->name_mc, nullptr);
  tapObject(s->start_btn->content.get());
  EXPECT_EQ(tips(), std::vector<std::string>{"请选择一幅地图进行游戏"});
  EXPECT_EQ(tipBadge(), std::make_pair(2, 2)) << "the person who chooses";
  EXPECT_EQ(at<scene::SceneSelectMap>(), s);
  // The second tap must replace the first choice: button index 3 is board 4 and goes to frame 2,
  // while index 1 falls back to frame 1.
  tapObject(s->buttons[1]->content.get());
  tapObject(s->buttons[3]->content.get());
  EXPECT_EQ(s->selected(), 4);
  EXPECT_EQ(s->buttons[3]->currentFrame(), 2);
  EXPECT_EQ(s->buttons[1]->currentFrame(), 1);
  tapObject(s->start_btn->content.get());
  ASSERT_NE(play(), nullptr);
  // Held to the end of the test: while this reference keeps the first board alive, a new one
  // cannot take its address, so comparing the pointers later is meaningful.
  rt::Ref<vo::MapVO> first = GameVO::I()->mapVO;
  EXPECT_EQ(first->id, 4);
  // The quit box leads to the cover; the same board again is built anew.
  ASSERT_TRUE(until([&] { return framework::manager::GameManager::I()->canClick; }));
  tapObject(play()->back_btn->content.get());
  auto* quit = framework::manager::BoxManager::I()->box();
  ASSERT_NE(quit, nullptr);
  tapObject(quit->getChildByName("yes_btn"));
  ASSERT_NE(at<scene::SceneCover>(), nullptr);
  tapObject(at<scene::SceneCover>()->start_btn->content.get());
  for (auto& b : at<scene::SceneSelectPlayer>()->buttons) EXPECT_EQ(b->type(), 0) << "a new choice";
  choose({2, 1});
  tapObject(at<scene::SceneSelectPlayer>()->start_btn->content.get());
  // Back from the board choice: the participant choice with every figure out.
  tapObject(at<scene::SceneSelectMap>()->back_btn->content.get());
  for (auto& b : at<scene::SceneSelectPlayer>()->buttons) EXPECT_EQ(b->type(), 0);
  // Going back cleared the choice, so it has to be made again before start is accepted.
  choose({2, 1});
  tapObject(at<scene::SceneSelectPlayer>()->start_btn->content.get());
  tapObject(at<scene::SceneSelectMap>()->buttons[3]->content.get());
  tapObject(at<scene::SceneSelectMap>()->start_btn->content.get());
  ASSERT_NE(play(), nullptr);
  EXPECT_NE(GameVO::I()->mapVO, first);
  EXPECT_EQ(GameVO::I()->mapVO->id, 4);
}

TEST_F(SetupTest, TheWinBoxShowsTheWinnerAndItsButtonAfterThreeSeconds) {
  // Figure 6 is first in the list, so the icon's frame 6 can only come from the id and not from
  // the place.
  startRace(2, {{6, PlayerVO::TYPE_PLAYER}, {3, PlayerVO::TYPE_PC}});
  ASSERT_TRUE(until([&] { return framework::manager::GameManager::I()->canClick; }));
  auto& road = GameVO::I()->mapVO->road;
  auto piece = participant(0)->player;
  // One square short of the last. The throw of 5 is more than the one step left, and the race must
  // still end in a win.
  piece->step = static_cast<int>(road.size()) - 2;
  piece->setPosition(road[road.size() - 2]->position);
  manager::DiceGameManager::I()->playDice(5);
  ASSERT_TRUE(until([&] { return dynamic_cast<box::BoxWin*>(framework::manager::BoxManager::I()->box()) != nullptr; }));
  auto* win = dynamic_cast<box::BoxWin*>(framework::manager::BoxManager::I()->box());
  EXPECT_EQ(win->icon->currentFrame(), 6);
  ASSERT_NE(win->cheer(), nullptr);
  EXPECT_TRUE(win->cheer()->isPlaying());
  auto* black = dynamic_cast<display::Black*>(win->getChildAt(0));
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->localToGlobal({0, 0}), (rt::Point{0, 0})) << "the whole stage is dimmed";
  EXPECT_FALSE(win->cover_btn->visible());
  // A tap on the hidden button must leave the box open.
  tapObject(win->cover_btn);
  EXPECT_EQ(framework::manager::BoxManager::I()->box(), win) << "no button for three seconds";
  // 2900 ms stays below three seconds and 150 more make 3050, so the two checks enclose the moment
  // the button appears.
  runtime.advance(2900);
  EXPECT_FALSE(win->cover_btn->visible());
  runtime.advance(150);
  EXPECT_TRUE(win->cover_btn->visible());
  EXPECT_EQ(host->count("显示分享按钮"), 1);
  tapObject(win->cover_btn);
  EXPECT_EQ(framework::manager::BoxManager::I()->box(), nullptr);
  EXPECT_NE(at<scene::SceneCover>(), nullptr);
  EXPECT_EQ(host->count("隐藏分享按钮"), 1);
  EXPECT_FALSE(GameVO::exists());
}

// Nothing of the game stays alive, runs or plays once it is left, from any place.
TEST_F(SetupTest, LeavingFromTheCoverThePlayOrTheWinLeavesNothingBehind) {
  // Taken before the first launch and compared after each round, so an object left by any of the
  // three places breaks the equality.
  const int before = liveBaseline();
  for (int where = 0; where < 3; ++where) {
    SCOPED_TRACE("from " + std::to_string(where));
    // 0 leaves from the cover, 1 from the running race, 2 from the win box.
    if (where == 0) {
      host->launch(rt::make<Kva_hoddrim>());
      frames(24);
    } else {
      startRace(1, {{1, PlayerVO::TYPE_PLAYER}, {2, PlayerVO::TYPE_PC}, {3, PlayerVO::TYPE_PC}});
      ASSERT_TRUE(until([&] { return framework::manager::GameManager::I()->canClick; }));
      if (where == 2) {
        auto& road = GameVO::I()->mapVO->road;
        // Two squares before the last, so a throw of 6 is sure to bring the piece home.
        participant(0)->player->step = static_cast<int>(road.size()) - 3;
        manager::DiceGameManager::I()->playDice(6);
        ASSERT_TRUE(until([&] { return framework::manager::BoxManager::I()->box() != nullptr; }));
      } else {
        // A person's throw and the computers' turns: pieces walk, cut-scenes and wheels may come.
        manager::DiceGameManager::I()->playDice();
        // canClick was true before the throw; without these frames the wait below could be met at
        // once, before the turn has begun.
        frames(2);
        ASSERT_TRUE(until([&] { return framework::manager::GameManager::I()->canClick; }, 24 * 120));
        EXPECT_GE(manager::DiceGameManager::I()->lastThrow(), 1);
      }
    }
    // The exit confirmation's yes, as the framework's back button opens it.
    framework::manager::GameController::I()->showBoxExit();
    auto* exit = framework::manager::BoxManager::I()->box();
    ASSERT_NE(exit, nullptr);
    tapObject(exit->getChildByName("yes_btn"));
    EXPECT_FALSE(host->game) << "the host ended the game";
    EXPECT_FALSE(GameSingleton::exists());
    EXPECT_FALSE(GameVO::exists());
    EXPECT_FALSE(manager::DiceGameManager::exists());
    EXPECT_FALSE(manager::MovieManager::exists());
    EXPECT_FALSE(question::QuestionLibMananger::exists());
    EXPECT_EQ(question::ImageLoader::cacheSize(), 0u);
    // Gives anything still scheduled time to run out or show itself before the counts are read.
    frames(24 * 5);
    EXPECT_EQ(runtime.timers().size(), 0u) << "no timer of the game";
    EXPECT_EQ(runtime.tweens().activeCount(), 0u) << "no tween of the game";
    EXPECT_EQ(audio.playingCount(), 0) << "no sound of the game";
    // Emptied before the count, so that nothing the host's list of requests holds is added to the
    // live total.
    host->requests.clear();
    EXPECT_EQ(rt::live::total(), before) << "every object of the game is gone";
  }
}

}  // namespace
}  // namespace hdmtest
