// The turn engine and the play scene on the virtual clock: the order of
// turns, the throws and their waits, the gate, sitting out, events and their
// chains, the goal, and what cannot happen while the race runs by itself.
#include "HoddrimTest.h"
#include "Race.h"
#include "framework/Framework.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/box/BoxLottery.h"
#include "games/hoddrim/box/BoxQuitGame.h"
#include "games/hoddrim/box/BoxWin.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/manager/MovieManager.h"
#include "games/hoddrim/scene/SceneCover.h"

namespace hdmtest {
namespace {

using namespace games::hoddrim;
using framework::manager::BoxManager;
using framework::manager::GameManager;
using manager::DiceGameManager;
using vo::NodeVO;
// The second number of each pair handed to race(): a person, who must tap, or the computer, which
// throws by itself.
constexpr int P = PlayerVO::TYPE_PLAYER, PC = PlayerVO::TYPE_PC;

// The tests drive the race by stepping the virtual clock and judge it by the journal, whose turn,
// throw, stop and tip entries carry their times. Events are placed on an otherwise plain road, so
// a test knows where each throw leads.
class EngineTest : public HoddrimTest {
 protected:
  // A race on board with every cell plain but those given (road index, type).
  void race(int board, std::vector<std::pair<int, int>> who, std::vector<std::pair<int, int>> cells = {},
            std::uint64_t seed = 1) {
    // The race must be started first, as the road belongs to its map. The journal still catches
    // the first turn, because the count-in is running.
    startRace(board, std::move(who), seed);
    journal = std::make_unique<Journal>();
    // Overwrites the board's own events, for instance with 101 on board 1. The last cell becomes
    // plain too and the goal is still won there, so winning does not hang on this type.
    for (auto& n : road()) n->type = 100 + board;
    for (auto [i, t] : cells) road()[static_cast<std::size_t>(i)]->type = t;
  }
  void TearDown() override {
    // The journal goes while the race it follows still stands, before the base takes the game
    // down.
    journal.reset();
    HoddrimTest::TearDown();
  }
  std::vector<rt::Ref<NodeVO>>& road() { return GameVO::I()->mapVO->road; }
  // Counted by place in the turn order from zero, not by figure number: with {{3, P}, {5, PC}},
  // piece(0) is figure 3.
  rt::Ref<display::Player> piece(int i) { return participant(i)->player; }
  bool gate() { return GameManager::I()->canClick; }
  // Both the scene and the engine keep delayed calls of their own, so both are asked.
  bool quiet() { return !play()->pending() && !DiceGameManager::I()->pending(); }
  // Until a person may throw; false when the race ended first.
  bool toPersonTurn(int limit = 24 * 60) {
    // The wait also ends when the scene has gone or the race is won, and the gate is asked once
    // more to tell these from a real turn. The test for a missing scene must stand before won().
    return until([&] { return gate() || !play() || play()->won(); }, limit) && gate();
  }
  // A person's throw of n, as the dice button makes it.
  void throwDie(int n) {
    // A failed assertion here leaves this helper alone; the calling test runs on.
    ASSERT_TRUE(gate());
    // Hands the engine a chosen number, so the landing cell does not depend on the random source.
    DiceGameManager::I()->playDice(n);
  }
  // Until the current move chain stops somewhere with nothing walking.
  void toStop() {
    // Counts the stops so far and waits for one more. It must be called before the piece arrives,
    // or it would wait for the next stop instead.
    std::size_t stops = journal->of("stop").size();
    ASSERT_TRUE(until([&] { return journal->of("stop").size() > stops; }));
  }
  framework::display::box::BoxBase* box() { return BoxManager::I()->box(); }
  std::unique_ptr<Journal> journal;
};

TEST_F(EngineTest, TurnsGoRoundPeopleTapAndTheComputerThrowsASecondLater) {
  race(1, {{3, P}, {5, PC}});
  EXPECT_FALSE(gate()) << "closed during the count-in";
  EXPECT_EQ(count("hdm.s_map1"), 1);
  ASSERT_TRUE(toPersonTurn());
  const Entry* first = journal->last("turn");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value, 0);
  EXPECT_EQ(play()->icon->playerID(), 3);
  EXPECT_EQ(play()->icon->playerType(), P);
  EXPECT_TRUE(piece(0)->selected());
  EXPECT_FALSE(piece(1)->selected());
  // Of the two pieces, index 1 is drawn on top, so the one whose turn it is covers the other on a
  // shared cell.
  EXPECT_EQ(play()->map->containerPlayer->getChildAt(1), piece(0)->content.get());
  EXPECT_TRUE(play()->dice_btn->content->filters().empty()) << "the dice button in its normal look";
  EXPECT_EQ(count("hdm.s_change_player"), 1);
  EXPECT_TRUE(quiet()) << "nothing of the race is pending while a person may leave";
  // The person taps the dice button: it goes grey, the gate closes, the die rolls.
  tapObject(play()->dice_btn->content.get());
  EXPECT_FALSE(gate());
  EXPECT_FALSE(play()->dice_btn->content->filters().empty());
  EXPECT_EQ(count("hdm.s_dice"), 1);
  // The tap throws a random number, so the walk is checked against what the engine says it threw.
  int n = DiceGameManager::I()->lastThrow();
  toStop();
  EXPECT_EQ(piece(0)->step, n);
  std::int64_t stopped = journal->last("stop")->at;
  ASSERT_TRUE(until([&] { return journal->of("turn").size() == 2; }));
  const Entry* pc = journal->last("turn");
  EXPECT_EQ(pc->value, 1);
  // The tolerance is one frame: 1000 / 24 is just under 42 ms, and times are seen at frame steps.
  EXPECT_NEAR(static_cast<double>(pc->at - stopped), 1500, 42);
  EXPECT_FALSE(gate());
  EXPECT_FALSE(play()->dice_btn->content->filters().empty()) << "grey for the computer";
  EXPECT_EQ(play()->icon->playerType(), PC);
  // The two steps enclose the one second wait: no second throw after 950 ms, and one by 1050 ms.
  runtime.advance(950);
  EXPECT_EQ(count("hdm.s_dice"), 1);
  runtime.advance(100);
  EXPECT_EQ(count("hdm.s_dice"), 2) << "the computer's throw comes a second after its turn began";
  toStop();
  ASSERT_TRUE(toPersonTurn());
  EXPECT_EQ(journal->last("turn")->value, 0) << "back to the first after the last";
  EXPECT_EQ(journal->of("turn").size(), 3u);
}

TEST_F(EngineTest, AParticipantSitsOutItsTurnsWithATipForEach) {
  race(2, {{1, PC}, {2, PC}});
  // Set during the count-in, before the figure has had a turn, so its first three turns are all
  // waits.
  participant(1)->stopCount = 3;
  // Nine turns are needed, not eight: the ninth marks the end of figure 2's fourth turn, the one
  // it plays.
  ASSERT_TRUE(until([&] { return journal->of("tip").size() == 3 && journal->of("turn").size() >= 9; }, 24 * 200));
  std::vector<std::string> tips;
  for (auto& e : journal->of("tip")) tips.push_back(e.text);
  EXPECT_EQ(tips, (std::vector<std::string>{"还需停止3回合", "还需停止2回合", "还需停止1回合"}));
  auto turns = journal->of("turn");
  auto throws = journal->of("throw");
  // Turns 2, 4 and 6 are figure 2's waits; its fourth turn (8) is played.
  int figure2Throws = 0;
  // The index counts from zero, so 1, 3 and 5 are the waits and 7 is the first turn played.
  for (std::size_t i = 1; i < turns.size(); i += 2) {
    bool played = false;
    // A throw belongs to the turn during which it was made, after its start and before the start
    // of the next; the latest turn has no upper end.
    for (auto& t : throws) played |= t.at > turns[i].at && (i + 1 >= turns.size() || t.at < turns[i + 1].at);
    if (i < 6) {
      EXPECT_FALSE(played) << "turn " << i;
      EXPECT_NEAR(static_cast<double>(turns[i + 1].at - turns[i].at), 3500, 42) << "the next turn after the tip";
    } else if (i + 1 < turns.size()) {
      // Judged when a later turn exists, since the latest turn may have been caught before its
      // throw.
      EXPECT_TRUE(played) << "turn " << i;
      ++figure2Throws;
    }
  }
  EXPECT_EQ(participant(1)->stopCount, 0);
  EXPECT_GE(figure2Throws, 1);
}

TEST_F(EngineTest, WhenEveryoneWaitsTheTurnsPassFromTipToTip) {
  race(3, {{4, PC}, {6, PC}, {7, PC}});
  participant(0)->stopCount = 2;
  participant(1)->stopCount = 2;
  participant(2)->stopCount = 2;
  ASSERT_TRUE(until([&] { return !journal->of("throw").empty(); }, 24 * 60));
  auto turns = journal->of("turn");
  // Three figures with two waits each make six turns without a throw; the seventh is the first
  // figure's again and throws.
  ASSERT_EQ(turns.size(), 7u) << "six waits, then a throw";
  for (std::size_t i = 1; i < 6; ++i) EXPECT_NEAR(static_cast<double>(turns[i].at - turns[i - 1].at), 3500, 42);
  EXPECT_EQ(journal->of("tip").size(), 6u);
}

struct EventCase {
  int type;
  int from, thrown;  // the piece's road index and the throw that lands it on the cell
  int end;           // where it stands when the turn passes on
  // Turns still to sit out once the turn has passed on.
  int stopCount;
};

TEST_F(EngineTest, EventCellsPlayTheirCutSceneThenMoveOrWait) {
  // Worked through: 0 + 4 lands on 4 and goes forward 3 to 7; 10 + 2 lands on 12 and goes back 2
  // to 10; 20 + 6 lands on 26 and goes forward 6 to 32. Moves back are held at the start: 3 + 2 -
  // 6 would be -1 and ends at 0. The stops leave the piece where it landed.
  const EventCase cases[] = {
      {NodeVO::TYPE_GO, 0, 4, 7, 0},    {NodeVO::TYPE_BACK, 10, 2, 10, 0}, {NodeVO::TYPE_STOP, 0, 5, 5, 1},
      {NodeVO::TYPE_BACK, 0, 1, 0, 0},  // back to the start, which is plain
      {NodeVO::TYPE_BACK6, 3, 2, 0, 0}, {NodeVO::TYPE_GO6, 20, 6, 32, 0},  {NodeVO::TYPE_STOP3, 7, 1, 8, 3},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    // Each case gets a fresh game. On the first pass there is no journal yet, and resetting an
    // empty pointer does nothing.
    TearDown();
    SetUp();
    // Just the landing cell holds an event, so the move it causes ends on a plain cell and starts
    // no chain.
    race(1, {{2, P}, {4, P}}, {{c.from + c.thrown, c.type}});
    ASSERT_TRUE(toPersonTurn());
    piece(0)->step = c.from;
    // The road index and the place on the stage are separate, so both are set before the throw for
    // the walk to start from the right cell.
    piece(0)->setPosition(road()[static_cast<std::size_t>(c.from)]->position);
    throwDie(c.thrown);
    toStop();
    EXPECT_EQ(piece(0)->step, c.from + c.thrown);
    // The cut-scene of the event and figure 2, with its caption, over a dimmed stage.
    vo::MovieVO mv = GameSingleton::getMovieInfo(2, c.type);
    display::Movie* m = manager::MovieManager::I()->last();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->content->symbolName(), "hdm.movie" + mv.url);
    EXPECT_EQ(m->content->parent(), play()->containerMovie.get());
    EXPECT_EQ(m->panel()->msg(), mv.msg);
    EXPECT_EQ(m->panel()->playerVO(), participant(0).get());
    EXPECT_FALSE(gate());
    // The second turn begins once the event is wholly over, so place and waits are read after it.
    ASSERT_TRUE(until([&] { return journal->of("turn").size() == 2; }));
    EXPECT_EQ(piece(0)->step, c.end);
    EXPECT_EQ(participant(0)->stopCount, c.stopCount);
    // The manager still hands out the last cut-scene after it has left the stage, which is why it
    // can be asked for its parent.
    EXPECT_EQ(manager::MovieManager::I()->last()->content->parent(), nullptr) << "the cut-scene has gone";
  }
}

TEST_F(EngineTest, ChainsAnEventMoveIntoTheWheelAndTheWheelIntoAnEvent) {
  // Figure 6 lands on 2, and its forward event of 3 cells ends on 5, the lottery cell.
  race(4, {{6, P}, {1, PC}}, {{2, NodeVO::TYPE_GO}, {5, NodeVO::TYPE_LOTTERY}});
  ASSERT_TRUE(toPersonTurn());
  throwDie(2);
  // The forward event takes the piece on to the lottery cell, which opens the wheel.
  ASSERT_TRUE(until([&] { return dynamic_cast<box::BoxLottery*>(box()) != nullptr; }));
  EXPECT_EQ(piece(0)->step, 5);
  auto* wheel = dynamic_cast<box::BoxLottery*>(box());
  EXPECT_FALSE(wheel->isPC());
  tapObject(wheel->play_mc);
  frames(10);
  // The wheel takes two taps, here ten frames apart; the result can be read once it reaches status
  // 5.
  tapObject(wheel->play_mc);
  ASSERT_TRUE(until([&] { return wheel->status() == 5; }));
  // Read from where the needle rests, while the box is still open; the wheel is not touched after
  // it closes.
  int drawn = box::BoxLottery::typeOf(wheel->needle->rotation());
  ASSERT_TRUE(until([&] { return box() == nullptr; }));
  // The drawn event's cut-scene, for the same figure, with its caption panel.
  vo::MovieVO mv = GameSingleton::getMovieInfo(6, drawn);
  display::Movie* m = manager::MovieManager::I()->last();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->content->symbolName(), "hdm.movie" + mv.url);
  EXPECT_EQ(m->panel()->playerVO(), participant(0).get());
  ASSERT_TRUE(until([&] { return journal->of("turn").size() == 2; }, 24 * 30));
  // The seed decides the draw, so the expected cell is worked out from the event itself: 5 plus or
  // minus its count, not below 0. A stop leaves the piece on 5 and sets the waits instead.
  int expect = 5;
  if (mv.type == vo::MovieVO::TYPE_GO) expect += mv.count;
  if (mv.type == vo::MovieVO::TYPE_BACK) expect -= mv.count;
  EXPECT_EQ(piece(0)->step, std::max(expect, 0));
  if (mv.type == vo::MovieVO::TYPE_STOP) {
    EXPECT_EQ(participant(0)->stopCount, mv.count);
  }
}

TEST_F(EngineTest, TheGoalWinsByAThrowOrByAnEventMoveWithoutAnExactCount) {
  struct Case {
    int from, thrown;
    std::vector<std::pair<int, int>> cells;
  };
  // Three ways to the goal at 117: 114 + 6 would be 120 and is cut short there, 112 + 2 lands on
  // 114 and the forward event does the rest, and 114 + 3 arrives exactly.
  const Case cases[] = {{114, 6, {}}, {112, 2, {{114, NodeVO::TYPE_GO}}}, {117 - 3, 3, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "+" + std::to_string(c.thrown));
    TearDown();
    SetUp();
    race(1, {{5, P}, {7, PC}}, c.cells);
    // Counts taken before the win, so that sounds from earlier cases do not matter.
    int wins = count("sound_b_win"), cheers = count("hdm.s_win");
    ASSERT_TRUE(toPersonTurn());
    piece(0)->step = c.from;
    piece(0)->setPosition(road()[static_cast<std::size_t>(c.from)]->position);
    throwDie(c.thrown);
    ASSERT_TRUE(until([&] { return play()->won(); }));
    EXPECT_EQ(piece(0)->step, 117);
    std::int64_t at = journal->last("stop")->at;
    ASSERT_TRUE(until([&] { return dynamic_cast<box::BoxWin*>(box()) != nullptr; }));
    EXPECT_NEAR(static_cast<double>(rt::getTimer() - at), 1500, 42);
    auto* win = dynamic_cast<box::BoxWin*>(box());
    // The frame number is the figure's number, 5 for the person who threw.
    EXPECT_EQ(win->icon->currentFrame(), 5) << "the winner's figure";
    EXPECT_EQ(count("sound_b_win"), wins + 1);
    EXPECT_EQ(count("hdm.s_win"), cheers + 1);
    EXPECT_FALSE(gate());
    EXPECT_EQ(host->count("显示分享按钮"), 1);
    EXPECT_EQ(host->requests.back().second.toInt(), -1) << "no score";
    // Ten seconds are ample for a second turn to show: the next in line is a computer, which needs
    // no tap.
    frames(24 * 10);
    EXPECT_EQ(journal->of("turn").size(), 1u) << "no turn after the win";
  }
}

TEST_F(EngineTest, AnUnknownLandingEndsTheTurnAsOnAPlainCell) {
  // Type 77 has no event of its own. The first person's 3 lands on it and the second person's 2
  // lands on a plain cell, so both can be held to the same 1500 ms.
  race(1, {{1, P}, {2, P}}, {{3, 77}, {5, NodeVO::TYPE_NORMAL}});
  for (int thrown : {3, 2}) {
    ASSERT_TRUE(toPersonTurn());
    // Taken before the throw, so the wait below ends with the turn that follows this very throw.
    std::size_t turns = journal->of("turn").size();
    throwDie(thrown);
    toStop();
    std::int64_t at = journal->last("stop")->at;
    ASSERT_TRUE(until([&] { return journal->of("turn").size() > turns; }));
    EXPECT_NEAR(static_cast<double>(journal->last("turn")->at - at), 1500, 42);
  }
  EXPECT_EQ(piece(0)->step, 3);
  EXPECT_EQ(piece(1)->step, 2);
}

TEST_F(EngineTest, TheBackButtonsAnswerOnlyAtTheStartOfAPersonsTurn) {
  // The computer starts, and cells 1 to 6 all hold an event, so its first throw leads to a
  // cut-scene whatever the die shows.
  race(2, {{3, PC}, {1, P}},
       {{1, NodeVO::TYPE_GO},
        {2, NodeVO::TYPE_GO},
        {3, NodeVO::TYPE_GO},
        {4, NodeVO::TYPE_GO},
        {5, NodeVO::TYPE_GO},
        {6, NodeVO::TYPE_GO}});
  auto& gameBack = framework::manager::GameBoxManager::I()->gameBox->back_btn;
  // The count-in, the computer's wait, its throw, its walk and its cut-scene.
  std::vector<std::string> moments;
  // Taps both back buttons every three frames until the gate opens for the person, so the taps
  // fall into each stage of the computer's turn.
  for (int i = 0; i < 24 * 30 && !gate(); ++i) {
    tapObject(play()->back_btn->content.get());
    tapObject(gameBack->content.get());
    EXPECT_EQ(box(), nullptr) << "at " << rt::getTimer();
    if (box()) break;
    frames(3);
  }
  ASSERT_TRUE(gate());
  EXPECT_GE(journal->of("throw").size(), 1u);
  EXPECT_NE(manager::MovieManager::I()->last(), nullptr) << "taps went on through a cut-scene";
  tapObject(play()->back_btn->content.get());
  ASSERT_NE(dynamic_cast<box::BoxQuitGame*>(box()), nullptr);
  // One click in all: the taps made while the gate was closed gave no sound either.
  EXPECT_EQ(count("sound_b_click"), 1);
  // Its close button goes back to the race, which waits for the person.
  tapObject(box()->close_btn.get());
  EXPECT_EQ(box(), nullptr);
  // Closing the box leaves the person's turn as it was, so the back button can open it again.
  EXPECT_TRUE(gate());
  tapObject(play()->back_btn->content.get());
  // Yes ends the race as a whole: the cover returns, and the race data, the engine and the
  // cut-scenes are gone.
  tapObject(dynamic_cast<box::BoxQuitGame*>(box())->yes_btn);
  EXPECT_EQ(box(), nullptr);
  EXPECT_NE(dynamic_cast<scene::SceneCover*>(framework::manager::SceneManager::I()->scene()), nullptr);
  EXPECT_FALSE(GameVO::exists());
  EXPECT_FALSE(DiceGameManager::exists());
  EXPECT_FALSE(manager::MovieManager::exists());
}

TEST_F(EngineTest, EndingTheEngineCancelsItsPendingCall) {
  race(1, {{1, P}, {2, PC}}, {{4, NodeVO::TYPE_STOP}});
  ASSERT_TRUE(toPersonTurn());
  throwDie(4);
  // Cell 4 makes the figure sit out, and the engine then holds a delayed call to pass the turn on;
  // the test cuts in at that point.
  ASSERT_TRUE(until([&] { return DiceGameManager::I()->pending(); }));
  EXPECT_EQ(participant(0)->stopCount, 1);
  std::size_t turns = journal->of("turn").size();
  DiceGameManager::destory();
  // Five seconds, longer than the 3.5 seconds a tip holds up the next turn, so a call left alive
  // would have shown itself.
  frames(24 * 5);
  EXPECT_EQ(journal->of("turn").size(), turns) << "the wait after the cut-scene was dropped";
  EXPECT_FALSE(DiceGameManager::exists()) << "and made no new engine";
}

TEST_F(EngineTest, LeavingTheGameMidWaitRunsNothingOfItLater) {
  race(1, {{1, PC}, {2, PC}},
       {{1, NodeVO::TYPE_STOP},
        {2, NodeVO::TYPE_STOP},
        {3, NodeVO::TYPE_STOP},
        {4, NodeVO::TYPE_STOP},
        {5, NodeVO::TYPE_STOP},
        {6, NodeVO::TYPE_STOP}});
  // Cells 1 to 6 are all stops, so any first throw ends in a wait; the game is left as soon as the
  // engine has a call pending.
  ASSERT_TRUE(until([&] { return DiceGameManager::I()->pending(); }, 24 * 20));
  journal.reset();
  host->end();
  EXPECT_FALSE(DiceGameManager::exists());
  EXPECT_FALSE(manager::MovieManager::exists());
  EXPECT_FALSE(GameVO::exists());
  EXPECT_FALSE(GameSingleton::exists());
  frames(24 * 5);
  EXPECT_FALSE(DiceGameManager::exists());
}

TEST_F(EngineTest, ASeededRaceOfSevenComputersRunsToItsEnd) {
  for (int board : {2, 3}) {
    SCOPED_TRACE("board " + std::to_string(board));
    TearDown();
    SetUp();
    std::vector<std::pair<int, int>> seven;
    for (int id = 1; id <= 7; ++id) seven.push_back({id, PC});
    // Started without race(), so the board keeps its own events, the wheel among them. The seeds
    // are 102 and 103, which makes each run repeatable.
    startRace(board, seven, 100 + static_cast<std::uint64_t>(board));
    journal = std::make_unique<Journal>();
    int boxes = 0;
    ASSERT_TRUE(until(
        [&] {
          // Adds one for each frame with the wheel open, so this is a measure of time and not a
          // number of wheels.
          boxes += dynamic_cast<box::BoxLottery*>(box()) != nullptr;
          return dynamic_cast<box::BoxWin*>(box()) != nullptr;
        },
        24 * 60 * 60))
        << "turns: " << journal->of("turn").size();
    int last = static_cast<int>(road().size()) - 1;
    int winners = 0;
    for (int i = 0; i < 7; ++i) winners += piece(i)->step == last;
    EXPECT_EQ(winners, 1);
    // The turn does not pass on after a win, so the current figure is still the winner.
    EXPECT_EQ(DiceGameManager::I()->current()->player->step, last) << "the one whose turn it is won";
    auto turns = journal->of("turn");
    // Turns sat out are journalled like the others, so the order never skips: entry 7 is the first
    // figure again, entry 8 the second.
    for (std::size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i].value, static_cast<long>(i % 7));
    EXPECT_GT(journal->of("throw").size(), 20u);
    EXPECT_GT(boxes, 0) << "the wheel turned for the computer";
    // Puts the length of the race into the test report, under a name for each board.
    RecordProperty("turns" + std::to_string(board), static_cast<int>(turns.size()));
  }
}

}  // namespace
}  // namespace hdmtest
