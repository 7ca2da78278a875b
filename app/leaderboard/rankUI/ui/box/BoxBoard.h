#pragma once
// The board box: the title, the board tabs, the rank list and the own-rank
// button. It hears board results from its construction on; a result for
// another board than the one it shows is dropped.
#include <map>

#include "leaderboard/rankUI/BoardVO.h"
#include "leaderboard/rankUI/ui/UIBoxBase.h"
#include "leaderboard/rankUI/ui/box/ListBoard.h"
#include "leaderboard/rankUI/ui/box/ListBoardName.h"
#include "leaderboard/rankUI/ui/box/RankItem.h"
#include "rt/display/TextField.h"

namespace leaderboard::rankUI::event {
class RankEvent;
}

namespace leaderboard::rankUI::ui::box {

class BoxBoard : public UIBoxBase {
 public:
  BoxBoard();
  ~BoxBoard() override;
  void setBoard(int boardId, const std::map<int, BoardVO>& boards);
  int boardId() const { return boardId_; }

  rt::TextField* name_txt = nullptr;
  rt::Ref<RankItem> rankItem;
  rt::Ref<ListBoard> listBoard;
  rt::Ref<ListBoardName> listBoardName;

 private:
  void onResult(event::RankEvent& e);
  void onTab(event::RankEvent& e);
  int boardId_ = 0;
  rt::ListenerId results_ = 0, myResults_ = 0, tabs_ = 0;
};

}  // namespace leaderboard::rankUI::ui::box
