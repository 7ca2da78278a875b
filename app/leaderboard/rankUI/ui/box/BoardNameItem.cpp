/*
 * Shows one board as a tab and reports a click on the module's bus instead of acting on it. setTab
 * stores the board, and the click handler copies that stored board into the event, so a reused tab
 * reports the board it was last given. BoxBoard listens and decides whether to request ranks.
 */
#include "leaderboard/rankUI/ui/box/BoardNameItem.h"

#include "leaderboard/rankUI/event/RankEvent.h"
#include "leaderboard/rankUI/event/RankEventDispatcher.h"
#include "rt/events/MouseEvent.h"

namespace leaderboard::rankUI::ui::box {

BoardNameItem::BoardNameItem() : UIBase(Skin("rank_board_name_item")) {
  name_txt = dynamic_cast<rt::TextField*>(content->getChildByName("name_txt"));
  bg = dynamic_cast<rt::MovieClip*>(content->getChildByName("bg"));
  if (bg) bg->gotoAndStop(1);
  // Makes the whole tab the click target, not the text or background inside it.
  content->setMouseChildren(false);
  addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
    auto ev = rt::make<event::RankEvent>(event::RankEvent::CLICK_BOARD_NAME_ITEM);
    ev->board = board_;
    event::RankEventDispatcher::I().dispatchEvent(ev);
  });
}

void BoardNameItem::clear() { setVisible(false); }

void BoardNameItem::setTab(int, const BoardVO& board, bool current) {
  board_ = board;
  setVisible(true);
  if (name_txt) name_txt->setText(board.name);
  // Goes through the override below, so the background is repainted as well as the flag set.
  setSelected(current);
}

void BoardNameItem::setSelected(bool v) {
  UIBase::setSelected(v);
  if (bg) {
    bg->gotoAndStop(v ? 2 : 1);
    bg->setAlpha(v ? 1 : 0.7);
  }
}

}  // namespace leaderboard::rankUI::ui::box
