/*
 * Fills one row of a ranking from an SRank, taking the score format from RankManager's board list.
 * The skin parts are looked up once in the constructor and each may be absent, so they are tested
 * before use. Rows are reused, so setRow sets visibility, frames and colours again each time.
 */
#include "leaderboard/rankUI/ui/box/BoardItem.h"

#include "leaderboard/rankUI/RankManager.h"
#include "leaderboard/s/Record.h"

namespace leaderboard::rankUI::ui::box {

BoardItem::BoardItem() : UIBase(Skin("rank_board_item")) {
  rank_txt = dynamic_cast<rt::TextField*>(content->getChildByName("rank_txt"));
  name_txt = dynamic_cast<rt::TextField*>(content->getChildByName("name_txt"));
  score_txt = dynamic_cast<rt::TextField*>(content->getChildByName("score_txt"));
  crown_mc = dynamic_cast<rt::MovieClip*>(content->getChildByName("crown_mc"));
  bg = dynamic_cast<rt::MovieClip*>(content->getChildByName("bg"));
  // Taken before any row is drawn, since a reused row may already be red. The score gets this
  // colour too.
  if (name_txt) otherColor_ = name_txt->textColor();
  if (bg) bg->gotoAndStop(1);
  if (crown_mc) crown_mc->gotoAndStop(1);
}

void BoardItem::clear() { setVisible(false); }

void BoardItem::setRow(int boardId, const s::SRank& row, bool own) {
  row_ = row;
  own_ = own;
  setVisible(true);
  if (name_txt) name_txt->setText(row.playerName.value_or(""));
  std::string score = s::numberText(row.topScore);
  auto& boards = RankManager::I().boardList;
  // A board not in the list leaves the score as the bare number.
  if (auto it = boards.find(boardId); it != boards.end()) {
    const BoardVO& b = it->second;
    // A multiple of 0 counts as 1, avoiding a division by zero; a score of 1250 with multiple 100
    // is written from 12.5.
    score = b.prefix + s::numberText(double(row.topScore) / (b.multiple ? b.multiple : 1)) + b.suffix;
  }
  if (score_txt) score_txt->setText(score);
  bool crown = row.rank >= 1 && row.rank <= 3;
  if (crown_mc) {
    crown_mc->setVisible(crown);
    if (crown) crown_mc->gotoAndStop(row.rank);
  }
  if (rank_txt) {
    rank_txt->setVisible(!crown);
    rank_txt->setText(std::to_string(row.rank));
  }
  // Odd ranks give frame 1 and even ranks frame 2. Adding 2 keeps the remainder at 0 or 1 for
  // negative ranks as well: -1 gives -1, then 1, then frame 1.
  if (bg) bg->gotoAndStop(2 - ((row.rank % 2) + 2) % 2);
  std::uint32_t c = own ? OWN_COLOR : otherColor_;
  if (name_txt) name_txt->setTextColor(c);
  if (score_txt) score_txt->setTextColor(c);
}

}  // namespace leaderboard::rankUI::ui::box
