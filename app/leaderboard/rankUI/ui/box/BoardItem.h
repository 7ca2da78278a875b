#pragma once
// One rank row: a crown for ranks 1-3, else the number; background frame
// 2 - rank mod 2; the own row's name and score in red.
#include <optional>

#include "leaderboard/rankUI/ui/UIBase.h"
#include "leaderboard/s/SRank.h"
#include "rt/display/TextField.h"

namespace leaderboard::rankUI::ui::box {

class BoardItem : public UIBase {
 public:
  static constexpr std::uint32_t OWN_COLOR = 0xFF0000;
  BoardItem();
  // None hides the row.
  void setRow(int boardId, const s::SRank& row, bool own);
  void clear();
  bool own() const { return own_; }
  const s::SRank& row() const { return row_; }

  rt::TextField *rank_txt = nullptr, *name_txt = nullptr, *score_txt = nullptr;
  rt::MovieClip *crown_mc = nullptr, *bg = nullptr;

 private:
  std::uint32_t otherColor_ = 0;
  s::SRank row_;
  bool own_ = false;
};

}  // namespace leaderboard::rankUI::ui::box
