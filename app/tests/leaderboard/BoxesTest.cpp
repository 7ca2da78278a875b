// The board box, its rows and tabs, against the local service.
#include "LeaderboardTest.h"
#include "leaderboard/rankUI/ui/box/BoardItem.h"
#include "leaderboard/rankUI/ui/box/BoardNameItem.h"
#include "leaderboard/rankUI/ui/box/BoxBoard.h"
#include "rt/events/MouseEvent.h"

namespace ranktest {
namespace {

using leaderboard::main::RankLib;
using leaderboard::rankUI::RankManager;
using leaderboard::s::SRank;
using namespace leaderboard::rankUI::ui::box;

// Adds helpers that fill a board through RankLib, open it through RankManager, and build single
// rows by hand for tests that need no service data.
class Boxes : public RankTest {
 protected:
  BoxBoard* board() { return dynamic_cast<BoxBoard*>(ui().box.get()); }
  // Players with scores on board n, the last one being the one logged in.
  void fill(int n, int players) {
    // Scores fall by 10 a player, so the order of registration is the order of rank: with three
    // players P0 has 1000, P1 990 and P2 980, and the last one, who stays logged in, is ranked
    // last.
    for (int i = 0; i < players; ++i) {
      // Drops the previous player's key, so each registration starts logged out.
      RankLib::instance().init(std::nullopt, 60000);
      std::string num = std::to_string(i), user = "p", nick = "P";
      user.append(num).append("@x.com");
      nick.append(num);
      registerPlayer(user, nick);
      bool done = false;
      RankLib::instance().uploadScore(60000 + n, 1000 - i * 10, 1, false, [&](const SRank&) { done = true; });
      pump([&] { return done; });
    }
    // Puts the last player's key where start() will read it, which spares the tests a login. The
    // dereference relies on at least one player having been registered.
    writeKeyFile("{\"kid\":\"" + *RankLib::instance().kid() + "\"}");
  }
  // A failed ASSERT or a pump that gives up does not stop the calling test, whose own checks then
  // have to show it.
  void open(int n) {
    RankManager::I().getRanks(n);
    ASSERT_NE(board(), nullptr);
    pump([&] { return board()->listBoard->holdsResult() && ui().loading == nullptr; });
  }
  SRank row(int rank, int score, const char* id = "5") {
    SRank r;
    r.rank = rank;
    r.topScore = score;
    r.playerId = id;
    r.playerName = "小明";
    return r;
  }
};

TEST_F(Boxes, RowsShowCrownsNumbersBackgroundsAndTheScoreFormat) {
  start();
  RankManager::I().registerRank(2, "算术", false, "第", "分", 2);
  auto item = rt::make<BoardItem>();
  // Read before any row is set, so the later comparison proves that a row of another player leaves
  // the art's colour alone.
  std::uint32_t other = item->name_txt->textColor();
  struct Case {
    int rank;
    bool crown;
    int bg;
  };
  // Ranks 1 to 3 show the crown clip at the frame equal to the rank, and from 4 on the number
  // takes its place. The background alternates with the rank: odd gives frame 1, even frame 2.
  for (Case c : {Case{1, true, 1}, Case{2, true, 2}, Case{3, true, 1}, Case{4, false, 2}, Case{5, false, 1}}) {
    item->setRow(2, row(c.rank, 15), false);
    EXPECT_EQ(item->crown_mc->visible(), c.crown);
    EXPECT_EQ(item->rank_txt->visible(), !c.crown);
    if (c.crown) EXPECT_EQ(item->crown_mc->currentFrame(), c.rank);
    else EXPECT_EQ(item->rank_txt->text(), std::to_string(c.rank));
    EXPECT_EQ(item->bg->currentFrame(), c.bg) << c.rank;
  }
  // The item still holds the loop's last row, with score 15. Board 2 was registered with a divisor
  // of 2, so the text is 15 / 2 = 7.5 between the prefix and the suffix.
  EXPECT_EQ(item->score_txt->text(), "第7.5分");
  EXPECT_EQ(item->name_txt->textColor(), other);
  item->setRow(99, row(4, 15), true);
  EXPECT_EQ(item->score_txt->text(), "15") << "an unregistered board shows the score alone";
  EXPECT_EQ(item->name_txt->textColor(), BoardItem::OWN_COLOR);
  EXPECT_EQ(item->score_txt->textColor(), BoardItem::OWN_COLOR);
}

TEST_F(Boxes, TheOwnRowMatchesOnlyOnPresentIds) {
  struct Case {
    leaderboard::s::Text a, b;
    bool same;
  };
  // Whole numbers match by value, so "007" equals "7", and other texts only letter by letter, so
  // "x1" differs from "x01". "abc" must not be read as 0 and match "0". Missing or empty ids match
  // nothing, not even each other, or a player without an id would own every row without one.
  const Case cases[] = {{"007", "7", true},
                        {"7", "7", true},
                        {"abc", "abc", true},
                        {"7", std::nullopt, false},
                        {std::nullopt, std::nullopt, false},
                        {"", "", false},
                        {"7", "7.0", false},
                        {"abc", "0", false},
                        {"x1", "x01", false}};
  for (const Case& c : cases)
    EXPECT_EQ(ListBoard::sameId(c.a, c.b), c.same) << c.a.value_or("-") << " " << c.b.value_or("-");
}

TEST_F(Boxes, TabsShowWithTwoBoardsOrMoreAndTakeOneRow) {
  fill(1, 3);
  start();
  open(1);
  auto* b = board();
  EXPECT_TRUE(b->listBoardName->visible());
  // The art lays the rows out in a column and the tabs in a row.
  EXPECT_FALSE(b->listBoard->landscape);
  EXPECT_EQ(b->listBoard->itemDistance, 56);
  EXPECT_TRUE(b->listBoardName->landscape);
  EXPECT_EQ(b->listBoardName->itemDistance, 130);
  EXPECT_EQ(b->listBoard->itemList[1]->y(), 56);
  // initShowItemCount is what the skin has room for. Showing the tabs costs one row, and the
  // second half of the test finds the full number again without them.
  unsigned rows = b->listBoard->initShowItemCount;
  EXPECT_EQ(b->listBoard->showItemCount, rows - 1);
  ASSERT_EQ(b->listBoard->itemList.size(), rows - 1) << "at least the rows shown";
  auto* first = static_cast<BoardItem*>(b->listBoard->itemList[0].get());
  EXPECT_EQ(*first->row().playerName, "P0");
  EXPECT_FALSE(b->listBoard->itemList[3]->visible()) << "slots without a row are hidden";
  // fill() logs in its last player, P2, whose 980 puts the own row at index 2 and the rank at 3.
  auto* mine = static_cast<BoardItem*>(b->listBoard->itemList[2].get());
  EXPECT_TRUE(mine->own());
  EXPECT_FALSE(first->own());
  EXPECT_EQ(b->rankItem->rank(), 3);
  EXPECT_TRUE(b->rankItem->visible());
  EXPECT_EQ(b->name_txt->text(), "游戏1");

  // One board only: no tabs, every row the skin lays out.
  stopHost();
  makeHost();
  auto& m = RankManager::I();
  // Set up by hand instead of through start(), so that the single registerRank below leaves just
  // one board.
  m.init(&host->stage(), nullptr, 60000);
  m.registerRank(1, "单词");
  // The key file is read asynchronously, and until that is done getRanks would do nothing.
  host->stepFrame();
  host->stepFrame();
  open(1);
  EXPECT_FALSE(board()->listBoardName->visible());
  EXPECT_EQ(board()->listBoard->showItemCount, rows);
  EXPECT_EQ(board()->name_txt->text(), "单词");
}

TEST_F(Boxes, TheTabOfTheBoardScrollsIntoView) {
  // A kid in the file is enough for the client to count as logged in, so the board opens without a
  // login box and without a registered player.
  writeKeyFile(R"({"kid":"nobody"})");
  start();
  open(2);
  auto* tabs = board()->listBoardName.get();
  EXPECT_EQ(tabs->position(), 0) << "in view: no scroll";
  EXPECT_TRUE(static_cast<BoardNameItem*>(tabs->itemList[1].get())->selected());
  // Board 13 belongs to the tab at index 12, the last one. It cannot become the first tab in view,
  // because the scroll stops at endBound().
  RankManager::I().getRanks(13);
  pump([&] { return ui().loading == nullptr; });
  EXPECT_EQ(tabs->position(), tabs->endBound()) << "as near to first as the end allows";
  EXPECT_TRUE(tabs->inView(tabs->itemList[12].get()));
  auto* last = static_cast<BoardNameItem*>(tabs->itemList[12].get());
  EXPECT_TRUE(last->selected());
  EXPECT_EQ(last->bg->currentFrame(), 2);
  EXPECT_EQ(last->bg->alpha(), 1);
  auto* other = static_cast<BoardNameItem*>(tabs->itemList[11].get());
  EXPECT_FALSE(other->selected());
  EXPECT_EQ(other->bg->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(other->bg->alpha(), 0.7);
  EXPECT_EQ(board()->name_txt->text(), "游戏13");
}

TEST_F(Boxes, TheCurrentTabAsksAgainOnlyWhenTheListIsEmpty) {
  fill(1, 2);
  start();
  open(1);
  // Type 4 requests ask for a board. The checks compare against this count, since open() has
  // already sent some.
  std::size_t asked = sent(4).size();
  auto press = [&](int i) {
    auto* tab = board()->listBoardName->itemList[i].get();
    tab->content->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true, 0, 0, false));
    settle();
  };
  press(0);
  EXPECT_EQ(sent(4).size(), asked) << "the result is on screen";
  // Spoils one reply only: the first press of tab 1 fails on it, and the second press gets its
  // rows.
  peer.fault("garbage");
  press(1);
  EXPECT_EQ(sent(4).size(), asked + 1);
  EXPECT_EQ(board()->boardId(), 2);
  EXPECT_FALSE(board()->listBoard->holdsResult()) << "the failed request left the list empty";
  EXPECT_EQ(tip(), "未知错误");
  press(1);
  EXPECT_EQ(sent(4).size(), asked + 2) << "pressed while empty, it asks again";
  EXPECT_TRUE(board()->listBoard->holdsResult());
}

TEST_F(Boxes, MyRanksScrollTheOwnRowToTheTop) {
  fill(1, 16);
  start();
  open(1);
  auto* b = board();
  EXPECT_EQ(b->rankItem->rank(), 16);
  ASSERT_TRUE(tapName("rankItem"));
  // The top list is still held when the new request goes out, so holdsResult() would be true too
  // early. The mine flag tells the new result from the old one.
  pump([&] { return ui().loading == nullptr && b->listBoard->result() && b->listBoard->result()->mine; });
  auto* list = b->listBoard.get();
  // Guards the index in the next check: ownRow is negative when no row is the player's.
  ASSERT_GE(list->ownRow, 0);
  EXPECT_TRUE(static_cast<BoardItem*>(list->itemList[list->ownRow].get())->own());
  EXPECT_EQ(list->position(), list->endBound()) << "the own row is last: the bound stops the scroll";
  // With the own rank at 16, the type 6 request begins at rank 11 instead of at the top.
  EXPECT_EQ(sent(6).back()["begin"], 11);
}

TEST_F(Boxes, ALateResultAfterClosingLeavesNothingVisible) {
  fill(1, 2);
  start();
  RankManager::I().getRanks(1);
  // The raw pointer stays good after the box is closed because the box goes back to the pool,
  // which hands the same object out again below.
  auto* b = board();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(tapName("close_btn"));
  EXPECT_EQ(ui().box, nullptr);
  EXPECT_EQ(ui().loading, nullptr);
  // Gives the reply to the first request time to arrive while its box is closed. It must neither
  // put the box back on the stage nor fill its list.
  settle();
  EXPECT_EQ(b->content->parent(), nullptr);
  RankManager::I().getRanks(1);
  EXPECT_EQ(board(), b) << "the pooled box comes back";
  EXPECT_FALSE(b->listBoard->holdsResult()) << "clean until its own result";
  EXPECT_FALSE(b->rankItem->visible());
  settle();
  EXPECT_TRUE(b->listBoard->holdsResult());
}

}  // namespace
}  // namespace ranktest
