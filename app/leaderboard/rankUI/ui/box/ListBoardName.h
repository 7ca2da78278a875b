#pragma once
// The board tabs: a row of BoardNameItem, hidden with one board or none.
#include <optional>
#include <vector>

#include "leaderboard/rankUI/BoardVO.h"
#include "leaderboard/rankUI/ui/list/ListRegulationEvolution.h"

namespace leaderboard::rankUI::ui::box {

class ListBoardName : public list::ListRegulationEvolution {
 public:
  explicit ListBoardName(const Skin& skin);
  void setBoards(int boardId, const std::vector<BoardVO>& boards);
  void clear();
  bool hasData() const { return hasData_; }
  const std::vector<BoardVO>& boards() const { return boards_; }

 protected:
  // Tab itemID, or none.
  void addItem(unsigned itemID, bool show = true) override;

 private:
  bool hasData_ = false;
  int boardId_ = 0;
  std::vector<BoardVO> boards_;
};

}  // namespace leaderboard::rankUI::ui::box
