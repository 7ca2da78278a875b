/*
 * Runs the board box: setBoard clears the old content and marks the current tab, the bus then
 * delivers results to onResult, and a tab click reaches onTab, which asks RankManager for that
 * board. boardId_ links these steps, deciding which answers are accepted and which clicks need a
 * request. The bus listeners last as long as the object, so they stay active while the box lies in
 * the pool.
 */
#include "leaderboard/rankUI/ui/box/BoxBoard.h"

#include <algorithm>
#include <vector>

#include "leaderboard/rankUI/Message.h"
#include "leaderboard/rankUI/RankManager.h"
#include "leaderboard/rankUI/event/RankEvent.h"
#include "leaderboard/rankUI/event/RankEventDispatcher.h"
#include "leaderboard/rankUI/ui/box/BoardNameItem.h"
#include "rt/events/MouseEvent.h"

namespace leaderboard::rankUI::ui::box {

using event::RankEvent;
using event::RankEventDispatcher;

BoxBoard::BoxBoard() : UIBoxBase(Skin("rank_box_board")) {
  name_txt = dynamic_cast<rt::TextField*>(content->getChildByName("name_txt"));
  rankItem = rt::make<RankItem>(Skin(part("rankItem")));
  listBoard = rt::make<ListBoard>(Skin(part("listBoard")));
  listBoardName = rt::make<ListBoardName>(Skin(part("listBoardName")));
  rankItem->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { RankManager::I().getMyRanks(boardId_); });
  auto& bus = RankEventDispatcher::I();
  results_ = bus.addEventListener(RankEvent::GET_RANKS_RESULT, this, &BoxBoard::onResult);
  // Both kinds of result share one handler, which tells them apart by the event type.
  myResults_ = bus.addEventListener(RankEvent::GET_MY_RANKS_RESULT, this, &BoxBoard::onResult);
  tabs_ = bus.addEventListener(RankEvent::CLICK_BOARD_NAME_ITEM, this, &BoxBoard::onTab);
}

BoxBoard::~BoxBoard() {
  // I() would otherwise be asked for a bus that has already been torn down.
  if (!RankEventDispatcher::exists()) return;  // the app is ending
  auto& bus = RankEventDispatcher::I();
  bus.removeEventListener(results_);
  bus.removeEventListener(myResults_);
  bus.removeEventListener(tabs_);
}

void BoxBoard::setBoard(int boardId, const std::map<int, BoardVO>& boards) {
  boardId_ = boardId;
  // The previous board's rank and rows are cleared first, so they do not stand under the new name
  // while the answer is on its way.
  rankItem->setRank(0);
  listBoard->setResult(std::nullopt);
  auto it = boards.find(boardId);
  if (name_txt) name_txt->setText(it != boards.end() ? it->second.name : Message::DEFAULT_BOARD_NAME);
  std::vector<BoardVO> sorted;
  for (auto& [id, b] : boards) sorted.push_back(b);  // the map keeps them in ascending id
  // The tabs are filled once; later calls just move the selection among them.
  if (!listBoardName->hasData()) listBoardName->setBoards(boardId, sorted);
  if (!listBoardName->visible()) return;
  int selected = -1;
  for (std::size_t i = 0; i < listBoardName->itemList.size(); ++i) {
    auto* tab = static_cast<BoardNameItem*>(listBoardName->itemList[i].get());
    // The list can hold more items than there are boards, and a surplus item may still carry an
    // old board.
    if (i >= listBoardName->boards().size()) continue;
    bool current = tab->board().id == boardId;
    tab->setSelected(current);
    if (current) selected = static_cast<int>(i);
  }
  // Scrolls when the current tab is out of view; a visible one leaves the list where the user put
  // it.
  if (selected >= 0 && !listBoardName->inView(listBoardName->itemList[selected].get()))
    listBoardName->defaultSelect(selected, 0);
}

void BoxBoard::onResult(RankEvent& e) {
  // If board 2 was requested and the box has since moved to board 3, the late answer for 2 is
  // dropped here.
  if (e.boardId != boardId_) return;  // an answer for a board no longer shown
  rankItem->setRank(e.own.rank);
  ListBoard::Result r;
  r.boardId = boardId_;
  r.own = e.own;
  r.rows = e.rows;
  r.mine = e.type() == RankEvent::GET_MY_RANKS_RESULT;
  // Tells the row list whether the tab list is hidden, as read when the result arrives.
  r.tabsHidden = !listBoardName->visible();
  listBoard->setResult(r);
}

void BoxBoard::onTab(RankEvent& e) {
  // A pooled box still hears tab clicks, and having no parent is what marks it as closed.
  if (!content->parent()) return;  // a closed box asks for nothing
  // A click on the current tab is ignored once its result is in, but without a result it asks
  // again.
  if (e.board.id == boardId_ && listBoard->holdsResult()) return;
  RankManager::I().getRanks(e.board.id);
}

}  // namespace leaderboard::rankUI::ui::box
