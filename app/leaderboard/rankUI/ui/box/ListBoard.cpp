/*
 * Shows one board result as rows and finds the player's own row while the rows are built.
 * setResult() stores the result first, because initItem() calls back into addItem(), which reads
 * it.
 */
#include "leaderboard/rankUI/ui/box/ListBoard.h"

#include <algorithm>

#include "leaderboard/rankUI/RankManager.h"
#include "leaderboard/rankUI/ui/box/BoardItem.h"

namespace leaderboard::rankUI::ui::box {

ListBoard::ListBoard(const Skin& skin) : ListRegulationEvolution(skin) {
  initShowItemCount = showItemCount;
  itemClass = UIClass::of<BoardItem>();
  speedIndex = 2;
  bounceIndex = 1.1;
  frictionIndex = 0.7;
}

void ListBoard::addItem(unsigned itemID, bool show) {
  ListRegulationEvolution::addItem(itemID, show);
  auto* item = dynamic_cast<BoardItem*>(itemList.back().get());
  if (!item) return;
  if (result_ && itemID < result_->rows.size()) {
    const s::SRank& row = result_->rows[itemID];
    bool own = sameId(row.playerId, result_->own.playerId);
    if (own) ownRow = static_cast<int>(itemID);
    item->setRow(result_->boardId, row, own);
  } else {
    // Slots beyond the rows are emptied, since a pooled item may still hold an earlier row.
    item->clear();
  }
}

bool ListBoard::sameId(const s::Text& a, const s::Text& b) {
  if (!a || !b || a->empty() || b->empty()) return false;
  auto whole = [](const std::string& s) {
    std::size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    return i < s.size() && s.find_first_not_of("0123456789", i) == std::string::npos;
  };
  if (whole(*a) && whole(*b)) {
    auto norm = [](const std::string& s) {
      bool neg = s[0] == '-';
      std::size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
      while (i + 1 < s.size() && s[i] == '0') ++i;
      // Compared as text, so long ids cannot overflow: "+007" and "7" both give "7", and "-0"
      // gives "0".
      std::string d = s.substr(i);
      return (neg && d != "0" ? "-" : "") + d;
    };
    return norm(*a) == norm(*b);
  }
  return *a == *b;
}

void ListBoard::setResult(const std::optional<Result>& r) {
  result_ = r;
  if (!r) {
    setVisible(false);
    return;
  }
  setVisible(true);
  stage2 = RankManager::I().stage;
  // With 5 slots and the tabs showing, 4 rows remain; max() keeps an initial count of 0 from
  // wrapping round.
  showItemCount = r->tabsHidden ? initShowItemCount : std::max(1u, initShowItemCount) - 1;
  totalItemCount = std::max<unsigned>(static_cast<unsigned>(r->rows.size()), showItemCount);
  // addItem() sets ownRow during initItem(). If no row matches, the earlier row number is used
  // again, or 0 if there was none.
  int remembered = ownRow;
  ownRow = -1;
  initItem();
  if (r->mine) {
    if (ownRow < 0) ownRow = std::max(remembered, 0);
    defaultSelect(ownRow, 0);
  }
}

}  // namespace leaderboard::rankUI::ui::box
