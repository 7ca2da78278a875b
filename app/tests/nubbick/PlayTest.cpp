// The block-grid puzzle in a stub host: levels played by taps with the
// board model's solutions, the score, questions, resets and misses, the saved
// progress, the end box and its share request, and nothing left when it ends.
#include <functional>
#include <map>

#include "NubbickTest.h"
#include "Solve.h"
#include "framework/Framework.h"
#include "games/nubbick/BoxEnd.h"
#include "games/nubbick/Kva_nubbick.h"
#include "games/nubbick/SceneCover.h"
#include "games/nubbick/SceneLevel.h"
#include "testkit/FlyingLabels.h"

namespace nbktest {
namespace {

using namespace framework;
using games::nubbick::BoxEnd;
using games::nubbick::MapVO;
using games::nubbick::SceneCover;

// Counts the game's own events on the bus.
class Events {
 public:
  // Subscribes one handler to six event types. The handlers capture this, so the object must stay
  // where it was built and should be created right before the actions whose events a test counts.
  Events() {
    for (const std::string* t : {&GameSingleton::SHOW_QUESTION, &GameSingleton::KILL_GRIDS, &GameSingleton::ADD_SCORE,
                                 &GameSingleton::END_CHECK, &GameSingleton::END_GAME, &GameSingleton::SELECT_ANSWER})
      ids_.push_back(event::GameEventDispatcher::I()->addEventListener(*t, [this](rt::Event& e) {
        auto& g = static_cast<event::GameEvent&>(e);
        // operator[] starts a missing entry at 0, so a test can read the count of an event that
        // was not sent and get 0.
        ++count[g.type()];
        // Keeps the data of the newest event of a type; an earlier one is overwritten.
        last[g.type()] = g.data;
      }));
  }
  // The bus is reached through peek() and checked for null, because a test may have ended the game
  // before this object dies. Without the removal a later event would call into a dead object.
  ~Events() {
    if (auto* bus = event::GameEventDispatcher::peek())
      for (auto id : ids_) bus->removeEventListener(id);
  }
  // A copy would hold the same listener ids, remove them a second time, and count nothing itself,
  // since the handlers write to the original.
  Events(const Events&) = delete;
  Events& operator=(const Events&) = delete;
  std::map<std::string, int> count;
  std::map<std::string, rt::Value> last;

 private:
  std::vector<rt::ListenerId> ids_;
};

class PlayTest : public NubbickTest {
 protected:
  // Plays the model's taps for the level in play, answering every question right.
  void playTaps(const std::vector<CellPos>& taps) {
    // A failed ASSERT in here leaves this helper but not the calling test, which goes on with its
    // own checks.
    for (const CellPos& p : taps) {
      settle();
      ASSERT_TRUE(GameSingleton::I()->canClickGrid);
      tapCell(p.row, p.col);
      // A bottom-row tap opens a question instead of clearing, so the group goes away when the
      // right answer is given.
      if (p.row == BoardModel::BOTTOM) answer(true);
      settle();
    }
  }
  // The search is breadth-first, so the taps are a shortest way out, at most 10 of them. With pass
  // false it looks for a way that takes the cat out elsewhere than the exit. If none exists the
  // test is marked failed and an empty list comes back, so callers that index or count the taps
  // check its size first.
  std::vector<CellPos> solution(int level, bool pass = true) {
    std::optional<Solution> s = solve(BoardModel(MapVO::createMap(level)), pass, 10);
    EXPECT_TRUE(s);
    return s ? s->taps : std::vector<CellPos>{};
  }
  int score() const { return GameSingleton::I()->gameScore; }
  // A group above the bottom row of the level's start that clears at once and
  // whose move moves the cat (or, with still, moves nothing at all).
  static std::optional<CellPos> firstClear(int level, bool still = false) {
    BoardModel start(MapVO::createMap(level));
    // Every candidate is tried on a fresh copy of the start, so one trial's clearing does not
    // affect the next.
    for (const CellPos& p : start.clearable()) {
      BoardModel b = start;
      // Skips taps that open a question, since the callers need a clearing that happens on the tap
      // itself.
      if (b.tap(p.row, p.col) != BoardModel::Tap::Clear) continue;
      games::nubbick::Move m = b.killGrids();
      // A clearing that takes the cat out would end the level and send END_GAME, which would spoil
      // the callers' checks.
      if (m.exited) continue;
      if (still ? (m.falls.empty() && m.steps.empty()) : !m.steps.empty()) return p;
    }
    return std::nullopt;
  }
  manager::BoxManager& boxes() const { return *manager::BoxManager::I(); }
};

TEST_F(PlayTest, TheCoverStartsLevelOneWhichTheModelsTapsPass) {
  launch();
  auto* cover = dynamic_cast<SceneCover*>(scene());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(host->count("读取数据"), 1) << "the progress was asked for before the cover";
  // A value other than 1, so that the 1 found after the tap must have been set by the start
  // button.
  GameSingleton::I()->curLevel = 9;
  tapObject(cover->button("start_btn")->content.get());
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(GameSingleton::I()->curLevel, 1);
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  EXPECT_FALSE(GameSingleton::I()->canClickGrid);
  EXPECT_EQ(count("nbk.s_bg"), 1);
  EXPECT_NE(boxes().readyStart(), nullptr) << "the count-in";
  // Waits at most 120 frames for the gate to open; if it stays closed, the next check fails rather
  // than the loop hanging.
  for (int i = 0; i < 24 * 5 && !manager::GameManager::I()->canClick; ++i) frames(1);
  EXPECT_TRUE(GameSingleton::I()->canClickGrid);
  EXPECT_EQ(count("nbk.s_level"), 1);

  Events ev;
  std::vector<CellPos> taps = solution(1);
  ASSERT_EQ(taps.size(), 2u);
  int expect = 0;
  // A second board replays the taps to work out the score independently of the screen. The group
  // has to be read between tap and killGrids. Groups of 2 and 3 blocks, for example, would give 40
  // + 90 = 130.
  BoardModel model(MapVO::createMap(1));
  for (const CellPos& p : taps) {
    model.tap(p.row, p.col);
    int n = static_cast<int>(model.group().size());
    expect += 10 * n * n;
    model.killGrids();
  }
  playTaps(taps);
  EXPECT_EQ(score(), expect) << "10 for the square of each group's size";
  EXPECT_EQ(ev.count[GameSingleton::ADD_SCORE], 2);
  EXPECT_EQ(ev.count[GameSingleton::END_GAME], 1);
  EXPECT_TRUE(ev.last[GameSingleton::END_GAME].toBool());
  EXPECT_EQ(GameSingleton::I()->passLevel, 1);
  EXPECT_EQ(host->slot, std::optional<std::string>(R"({"passLevel":1})"));
  // The level number moves on at the pass itself, while the board still shows level 1 until the
  // delay is over.
  EXPECT_EQ(GameSingleton::I()->curLevel, 2);
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  // Level 2 comes 2000 ms later, at once in play: no count-in.
  advance(1900);
  EXPECT_EQ(play()->map->mapVO().map, MapVO::createMap(1).map);
  // Brings the total to 2100 ms, just past the 2000 ms delay; the check before it stood at 1900
  // ms.
  advance(200);
  EXPECT_EQ(play()->map->mapVO().map, MapVO::createMap(2).map);
  EXPECT_EQ(boxes().readyStart(), nullptr);
  EXPECT_TRUE(manager::GameManager::I()->canClick);
  EXPECT_EQ(count("nbk.s_level"), 2);
  // lastScore holds the score with which the level was entered, the value a rebuild of the level
  // goes back to.
  EXPECT_EQ(play()->lastScore, expect);
}

TEST_F(PlayTest, ABottomRowTapAsksAndOnlyARightAnswerClears) {
  launch();
  playLevel(1);
  Events ev;
  auto* s = play();
  // Level 1's bottom row: the colour-5 block under the cat's column.
  tapCell(8, 4);
  EXPECT_EQ(ev.count[GameSingleton::SHOW_QUESTION], 1);
  EXPECT_TRUE(s->queBox->visible());
  EXPECT_FALSE(s->infoBox->visible());
  EXPECT_FALSE(GameSingleton::I()->canClickGrid);
  // The block stays; taps on the board do nothing while the question is open.
  tapCell(7, 3);
  // The tap on (7, 3) did not clear, and neither did the bottom-row tap, which is still waiting
  // for its answer.
  EXPECT_EQ(ev.count[GameSingleton::KILL_GRIDS], 0);
  std::string question = s->queBox->queVO.question;
  // 120 points, then two wrong answers: the score stays at 0, each flies -300.
  s->addScore(120);
  // 120 - 300 would be -180, so the score stops at 0. The second wrong answer starts from 0 and
  // stays there.
  answer(false);
  EXPECT_EQ(score(), 0);
  answer(false);
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(count("sound_b_wrong"), 2);
  // Counts labels that show the full penalty of -300, although the score had just 120 points to
  // lose. Both must still be on the scene, so no frames are run in between.
  int flying = 0;
  for (auto* f : testkit::scoreLabels(*s->content)) flying += f->data().toInt() == -300;
  EXPECT_EQ(flying, 2);
  EXPECT_EQ(s->queBox->queVO.question, question) << "the same question stays open";
  EXPECT_TRUE(s->queBox->visible());
  answer(true);
  EXPECT_FALSE(s->queBox->visible());
  EXPECT_TRUE(s->infoBox->visible());
  EXPECT_EQ(count("sound_b_right"), 1);
  EXPECT_EQ(ev.count[GameSingleton::ADD_SCORE], 1);
  // The event carries the size of the group, here a single block, which scores 10 * 1 * 1 = 10.
  EXPECT_EQ(ev.last[GameSingleton::ADD_SCORE].toInt(), 1);
  EXPECT_EQ(score(), 10);
  EXPECT_FALSE(s->map->model().hasBlock(8, 4));
}

TEST_F(PlayTest, AClearingThatMovesNothingReopensTheBoardAtOnce) {
  // Nothing falls and the cat is not touched: the move ends inside the clearing itself.
  std::optional<CellPos> p;
  int level = 1;
  // When a cell is found the condition turns false before ++level runs, so level still belongs to
  // p. If none is found, level ends at 21 and p is empty, which the assertion below catches.
  for (; level <= 20 && !(p = firstClear(level, true)); ++level) {
  }
  ASSERT_TRUE(p);
  launch();
  playLevel(level);
  Events ev;
  tapCell(p->row, p->col);
  // No settle() or frames come between the tap and these checks; running any would hide a board
  // that opens late.
  EXPECT_EQ(ev.count[GameSingleton::KILL_GRIDS], 1);
  EXPECT_EQ(count("nbk.s_click"), 1);
  EXPECT_EQ(ev.count[GameSingleton::END_CHECK], 1);
  EXPECT_TRUE(GameSingleton::I()->canClickGrid);
  EXPECT_FALSE(play()->map->moving());
}

TEST_F(PlayTest, TheResetButtonDuringAQuestionRestoresTheLevelsStart) {
  launch();
  playLevel(1);
  // A clearing, then a question.
  std::optional<CellPos> p = firstClear(1);
  ASSERT_TRUE(p);
  tapCell(p->row, p->col);
  settle();
  // Taken before the question, to show that there were points for the reset to undo.
  int after = score();
  EXPECT_GT(after, 0);
  tapCell(8, 2);
  ASSERT_TRUE(play()->queBox->visible());
  answer(false);
  tapObject(play()->reset_btn->content.get());
  frames(1);
  EXPECT_FALSE(play()->queBox->visible());
  EXPECT_TRUE(play()->infoBox->visible());
  EXPECT_EQ(score(), 0) << "every clearing and penalty of the level undone";
  // key() stands for the board's state, so this one comparison covers the blocks and the cat; the
  // solver uses it too, to recognise positions it has already seen.
  EXPECT_EQ(play()->map->model().key(), BoardModel(MapVO::createMap(1)).key());
  EXPECT_TRUE(GameSingleton::I()->canClickGrid);
  // The level sound plays when the level starts and again when the reset rebuilds it.
  EXPECT_EQ(count("nbk.s_level"), 2);
  EXPECT_EQ(count("sound_b_click"), 0) << "the reset makes no click";
}

TEST_F(PlayTest, AMissRebuildsTheLevelOneSecondLaterWithoutACountIn) {
  launch();
  playLevel(13);
  Events ev;
  // Score and lastScore are both set to 500, so that the later 500 shows a return to the level's
  // entry score and not to zero. Points from the taps before the miss must be gone.
  play()->addScore(500);
  play()->lastScore = 500;
  std::vector<CellPos> miss = solution(13, false);
  ASSERT_FALSE(miss.empty());
  playTaps(miss);
  ASSERT_EQ(ev.count[GameSingleton::END_GAME], 1);
  EXPECT_FALSE(ev.last[GameSingleton::END_GAME].toBool());
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  EXPECT_NE(play()->map->model().cat().col, 1);
  EXPECT_EQ(GameSingleton::I()->passLevel, 0);
  EXPECT_EQ(host->count("保存数据"), 0);
  // 900 ms is still before the rebuild, and the next 150 ms bring the total to 1050 ms, past the
  // one second.
  advance(900);
  EXPECT_NE(play()->map->model().key(), BoardModel(MapVO::createMap(13)).key());
  advance(150);
  EXPECT_EQ(play()->map->model().key(), BoardModel(MapVO::createMap(13)).key());
  EXPECT_EQ(score(), 500);
  EXPECT_EQ(boxes().readyStart(), nullptr);
  EXPECT_TRUE(manager::GameManager::I()->canClick);
  EXPECT_TRUE(GameSingleton::I()->canClickGrid);
  EXPECT_EQ(GameSingleton::I()->curLevel, 13);
}

TEST_F(PlayTest, AResetInTheMiddleOfAMoveStopsIt) {
  launch();
  playLevel(1);
  Events ev;
  std::optional<CellPos> p = firstClear(1);
  ASSERT_TRUE(p);
  tapCell(p->row, p->col);  // the cat drops
  ASSERT_TRUE(play()->map->moving());
  tapObject(play()->reset_btn->content.get());
  // Runs on long enough for a leftover step of the stopped move to show itself; such a step could
  // end in END_CHECK or END_GAME, whose sum must stay 0.
  frames(48);
  EXPECT_EQ(ev.count[GameSingleton::END_CHECK] + ev.count[GameSingleton::END_GAME], 0);
  EXPECT_FALSE(play()->map->moving());
  EXPECT_EQ(play()->map->model().key(), BoardModel(MapVO::createMap(1)).key());
  // The cat's picture is checked apart from the model, because a move cut short could leave it
  // between two cells.
  EXPECT_EQ(play()->map->dudu->position(), play()->map->index2position({0, 4}));
}

TEST_F(PlayTest, APassSavesOnlyAboveTheStoredLevel) {
  launch(R"({"passLevel":7})");
  EXPECT_EQ(GameSingleton::I()->passLevel, 7);
  playLevel(5);
  playTaps(solution(5));
  // The pass of level 5 still leads on to level 6, though 5 is below the stored 7 and nothing is
  // saved.
  EXPECT_EQ(GameSingleton::I()->curLevel, 6);
  EXPECT_EQ(host->count("保存数据"), 0);
  playLevel(8);
  playTaps(solution(8));
  // 8 is above the stored 7, so this pass makes the first and only save.
  EXPECT_EQ(host->count("保存数据"), 1);
  EXPECT_EQ(host->slot, std::optional<std::string>(R"({"passLevel":8})"));
  EXPECT_EQ(GameSingleton::I()->passLevel, 8);
}

TEST_F(PlayTest, AfterLevelTwentyTheEndBoxSharesTheScoreEvenZero) {
  launch(R"({"passLevel":19})");
  playLevel(20);
  ASSERT_EQ(score(), 0);
  // The pass is sent straight onto the bus instead of being played, which leaves the score at 0
  // for the end box to show and share.
  event::GameEventDispatcher::send(GameSingleton::END_GAME, rt::Value(true));
  EXPECT_EQ(host->slot, std::optional<std::string>(R"({"passLevel":20})"));
  advance(1950);
  EXPECT_EQ(boxes().box(), nullptr);
  advance(100);
  auto* box = dynamic_cast<BoxEnd*>(boxes().box());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->uiScore->score, 0);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), 0);
  EXPECT_EQ(count("sound_b_win"), 1);
  bool bgStopped = false;
  // rfind with position 0 can match only at the start of the line, so this is a prefix test.
  for (const std::string& line : audio.log()) bgStopped |= line.rfind("stop nbk.s_bg", 0) == 0;
  EXPECT_TRUE(bgStopped);
  // The back button lies under the box's shade; the box's button works with the gate closed.
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  tapObject(manager::GameBoxManager::I()->gameBox->back_btn->content.get());
  frames(1);
  EXPECT_EQ(boxes().box(), box) << "no exit confirmation over the end box";
  tapObject(box->cover_btn->content.get());
  frames(1);
  EXPECT_NE(dynamic_cast<SceneCover*>(scene()), nullptr);
  EXPECT_EQ(boxes().box(), nullptr);
  EXPECT_EQ(host->count("隐藏分享按钮"), 1);
  // The one click belongs to the cover button; the tap on the covered back button made none.
  EXPECT_EQ(count("sound_b_click"), 1);
}

TEST_F(PlayTest, TheBackButtonInPlayAsksThenYesLeavesAndNothingStays) {
  // Taken before the launch, so that everything the game creates counts against it at the end.
  const int before = liveBaseline();
  launch();
  playLevel(1);
  std::optional<CellPos> p = firstClear(1);
  ASSERT_TRUE(p);
  tapCell(p->row, p->col);
  ASSERT_TRUE(play()->map->moving());
  tapObject(manager::GameBoxManager::I()->gameBox->back_btn->content.get());
  frames(1);
  ASSERT_NE(dynamic_cast<display::box::BoxExit*>(boxes().box()), nullptr);
  tapObject(boxes().box()->getChildByName("no_btn"));
  frames(1);
  EXPECT_EQ(boxes().box(), nullptr);
  settle();
  EXPECT_TRUE(GameSingleton::I()->canClickGrid) << "the move went on under the confirmation";
  tapObject(manager::GameBoxManager::I()->gameBox->back_btn->content.get());
  frames(1);
  tapObject(boxes().box()->getChildByName("yes_btn"));
  // Checked with no frames after the tap: the exit takes effect within the tap itself.
  EXPECT_EQ(host->count("退出游戏"), 1);
  EXPECT_EQ(host->game, nullptr);
  EXPECT_FALSE(GameSingleton::exists());
  frames(48);
  // Requests recorded by the host are dropped before the count, so that they do not add to the
  // total.
  host->requests.clear();
  EXPECT_EQ(rt::live::total(), before);
}

TEST_F(PlayTest, StandingAloneItShowsTheCoverWithoutAskingForTheSlot) {
  runtime.seed(1);
  auto game = rt::make<games::nubbick::Kva_nubbick>();
  // A stored level that must not show up: passLevel stays 0 because the slot is not asked for.
  host->slot = R"({"passLevel":9})";
  stage().addChild(game);  // straight on the stage: it starts by itself
  EXPECT_NE(dynamic_cast<SceneCover*>(scene()), nullptr);
  EXPECT_EQ(host->count("读取数据"), 0);
  EXPECT_EQ(GameSingleton::I()->passLevel, 0);
  // The game was put on the stage by hand and not by launch(), so the test also takes it down by
  // hand.
  game->destroy();
  stage().removeChild(game.get());
}

TEST_F(PlayTest, QuittingShowsTheCoverWithoutAShareRequest) {
  launch();
  playLevel(3);
  tapCell(8, 1);  // a question open: the gate is still open for the buttons
  tapObject(play()->quit_btn->content.get());
  frames(1);
  EXPECT_NE(dynamic_cast<SceneCover*>(scene()), nullptr);
  EXPECT_EQ(host->count("显示分享按钮"), 0);
  EXPECT_EQ(count("sound_b_click"), 1);
}

TEST_F(PlayTest, QuestionsGetHarderAtLevelsSevenAndFourteen) {
  for (int level = 1; level <= 20; ++level)
    EXPECT_EQ(games::nubbick::QueBox::difficultyOf(level), level <= 6 ? 1 : level <= 13 ? 2 : 3) << level;
  launch();
  struct Row {
    int level;
    int maxOperand;
    bool table;  // some questions multiply or divide
  } rows[] = {{6, 9, false}, {7, 99, false}, {14, 999, true}};
  for (const Row& r : rows) {
    playLevel(r.level);
    int biggest = 0;
    bool table = false;
    // Questions are random, so 200 are drawn to make a large operand, and a multiplication or
    // division where allowed, practically certain to appear.
    for (int i = 0; i < 200; ++i) {
      play()->queBox->showQuestion();
      const std::string& q = play()->queBox->queVO.question;
      table |= q.find("\u00D7") != std::string::npos || q.find("\u00F7") != std::string::npos;
      // A question reads as number, sign, number with spaces between. In "12 + 7" the text before
      // the first space gives 12 and the text after the last space gives 7.
      std::size_t sp = q.find(' ');
      biggest = std::max({biggest, std::stoi(q.substr(0, sp)), std::stoi(q.substr(q.rfind(' ') + 1))});
      EXPECT_EQ(play()->queBox->queVO.answerList.size(), 4u);
    }
    // Keeps a level from passing with questions that are too easy: level 7 must show an operand
    // above 9, level 14 one above 99.
    EXPECT_GT(biggest, r.maxOperand / 10) << r.level;
    EXPECT_LE(biggest, r.table ? 999 : r.maxOperand) << r.level;
    EXPECT_EQ(table, r.table) << r.level;
  }
}

TEST_F(PlayTest, Level10ATapOnTheCatActsOnTheBlockThatFellIntoItsCell) {
  launch();
  playLevel(10);
  playTaps({{3, 4}, {5, 2}, {7, 2}, {6, 8}, {8, 4}});
  auto* s = play();
  // The cat and a block share cell (7, 7) here, so one place on the screen stands for both.
  ASSERT_EQ(s->map->model().cat(), (CellPos{7, 7}));
  ASSERT_TRUE(s->map->model().hasBlock(7, 7));
  ASSERT_NE(s->map->grid(7, 7), nullptr);
  frames(12);  // the falls end
  EXPECT_EQ(s->map->grid(7, 7)->position(), s->map->dudu->position());
  // A higher child index is drawn later and so lies on top, which is why the tap below lands on
  // the cat and not on the block.
  EXPECT_GT(s->map->content->getChildIndex(s->map->dudu->content.get()),
            s->map->content->getChildIndex(s->map->grid(7, 7)->content.get()))
      << "the cat is drawn on top";
  tapObject(s->map->dudu->content.get());
  ASSERT_FALSE(s->map->model().group().empty());
  EXPECT_EQ(s->map->model().group().front(), (CellPos{7, 7}));
}

TEST_F(PlayTest, ALevelChoiceItemStartsItsLevelAndALockedOneNothing) {
  launch(R"({"passLevel":3})");
  framework::manager::GameController::I()->showScene<games::nubbick::SceneLevel>();
  auto* lv = dynamic_cast<games::nubbick::SceneLevel*>(scene());
  ASSERT_NE(lv, nullptr);
  // The list counts from 0, so items[3] is level 4. With level 3 passed, 4 is the highest open
  // level.
  auto& items = lv->levelBox->itemList;
  ASSERT_EQ(items.size(), 10u);
  tapObject(items[4]->content.get());  // level 5: locked
  frames(1);
  EXPECT_EQ(scene(), lv);
  tapObject(items[3]->content.get());  // level 4
  frames(1);
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(GameSingleton::I()->curLevel, 4);
  // One click for two taps: the locked item gives no sound either.
  EXPECT_EQ(count("sound_b_click"), 1);
}

TEST_F(PlayTest, LeavingFromPlayCoverOrEndBoxLeavesNothingBehind) {
  // One baseline serves all the cases, so anything left by one case also shows in those after it.
  const int before = liveBaseline();
  struct Case {
    const char* name;
    std::function<void()> to;
  } cases[] = {
      {"cover", [] {}},
      {"mid-move",
       [this] {
         playLevel(1);
         std::optional<CellPos> p = firstClear(1);
         ASSERT_TRUE(p);
         tapCell(p->row, p->col);
         ASSERT_TRUE(play()->map->moving());
       }},
      {"question",
       [this] {
         playLevel(4);
         tapCell(8, 0);
       }},
      {"end box",
       [this] {
         playLevel(20);
         event::GameEventDispatcher::send(GameSingleton::END_GAME, rt::Value(true));
         // 2100 ms is past the 2000 ms delay after which the end box opens.
         advance(2100);
         ASSERT_NE(boxes().box(), nullptr);
       }},
  };
  for (const Case& c : cases) {
    launch();
    c.to();
    host->end();
    // The request to hide the share button is expected just where the end box had shown it.
    EXPECT_EQ(host->count("隐藏分享按钮"), std::string(c.name) == "end box" ? 1 : 0) << c.name;
    EXPECT_FALSE(GameSingleton::exists()) << c.name;
    // Gives late timers and tweens time to run out or fire before they are counted.
    frames(48);
    EXPECT_EQ(runtime.timers().size(), 0u) << c.name;
    EXPECT_EQ(runtime.tweens().activeCount(), 0u) << c.name;
    host->requests.clear();
    EXPECT_EQ(rt::live::total(), before) << c.name << ": every object of the game is gone";
  }
}

}  // namespace
}  // namespace nbktest

namespace nbktest {
namespace {

// Joins the play helpers with the level number as test parameter, so every level runs and fails as
// a test of its own.
class EveryLevel : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, PassesByTheModelsTapsOnTheScreen) {
  const int level = GetParam();
  // With 20 stored, no level is locked and no pass is above the stored one.
  launch(R"({"passLevel":20})");
  playLevel(level);
  Events ev;
  std::vector<CellPos> taps = solution(level);
  for (std::size_t i = 0; i < taps.size(); ++i) {
    settle();
    // A copy of the board before the tap. The key must differ afterwards, so a tap that missed its
    // block is reported at its own step and not as a lost level at the end.
    BoardModel before = play()->map->model();
    ASSERT_TRUE(GameSingleton::I()->canClickGrid) << "tap " << i;
    tapCell(taps[i].row, taps[i].col);
    if (taps[i].row == BoardModel::BOTTOM) answer(true);
    EXPECT_NE(play()->map->model().key(), before.key()) << "tap " << i << " at " << taps[i].row << "," << taps[i].col;
  }
  settle();
  EXPECT_EQ(ev.count[GameSingleton::END_GAME], 1);
  EXPECT_TRUE(ev.last[GameSingleton::END_GAME].toBool());
}

// Range leaves out its end, so this runs levels 1 to 20.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, 21));

}  // namespace
}  // namespace nbktest
