/*
 * Shows the boards as a row of tabs and marks the current one. The board id and list are stored
 * before initItem(), whose calls to addItem() read them.
 */
#include "leaderboard/rankUI/ui/box/ListBoardName.h"

#include <algorithm>

#include "leaderboard/rankUI/RankManager.h"
#include "leaderboard/rankUI/ui/box/BoardNameItem.h"

namespace leaderboard::rankUI::ui::box {

ListBoardName::ListBoardName(const Skin& skin) : ListRegulationEvolution(skin) {
  speedIndex = 2;
  bounceIndex = 1.1;
  frictionIndex = 0.7;
  landscape = true;
  itemClass = UIClass::of<BoardNameItem>();
}

void ListBoardName::addItem(unsigned itemID, bool show) {
  ListRegulationEvolution::addItem(itemID, show);
  auto* item = dynamic_cast<BoardNameItem*>(itemList.back().get());
  if (!item) return;
  if (itemID < boards_.size()) item->setTab(boardId_, boards_[itemID], boards_[itemID].id == boardId_);
  else item->clear();
}

void ListBoardName::clear() {
  // Set even for an empty list, so hasData() tells a cleared list from one that was never filled.
  hasData_ = true;
  boards_.clear();
  setVisible(false);
}

void ListBoardName::setBoards(int boardId, const std::vector<BoardVO>& boards) {
  hasData_ = true;
  boardId_ = boardId;
  boards_ = boards;
  if (boards.size() <= 1) {
    setVisible(false);
    return;
  }
  setVisible(true);
  stage2 = RankManager::I().stage;
  // At least one item per slot: with 2 boards and 4 slots, addItem() clears the last two.
  totalItemCount = std::max<unsigned>(static_cast<unsigned>(boards.size()), showItemCount);
  initItem();
}

}  // namespace leaderboard::rankUI::ui::box
