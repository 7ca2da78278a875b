#pragma once
// One board tab: selected shows bg frame 2 at alpha 1, otherwise frame 1 at
// alpha 0.7; a press (not one that ends a drag) sends "click_board_name_item".
#include "leaderboard/rankUI/BoardVO.h"
#include "leaderboard/rankUI/ui/UIBase.h"
#include "rt/display/TextField.h"

namespace leaderboard::rankUI::ui::box {

class BoardNameItem : public UIBase {
 public:
  BoardNameItem();
  void setTab(int boardId, const BoardVO& board, bool current);
  void clear();
  void setSelected(bool v) override;
  const BoardVO& board() const { return board_; }

  rt::TextField* name_txt = nullptr;
  rt::MovieClip* bg = nullptr;

 private:
  BoardVO board_;
};

}  // namespace leaderboard::rankUI::ui::box
