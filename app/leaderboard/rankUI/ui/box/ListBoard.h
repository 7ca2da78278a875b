#pragma once
// The rank list: rows of BoardItem; one row fewer while the tabs show.
#include <optional>
#include <vector>

#include "leaderboard/rankUI/ui/list/ListRegulationEvolution.h"
#include "leaderboard/s/SRank.h"

namespace leaderboard::rankUI::ui::box {

class ListBoard : public list::ListRegulationEvolution {
 public:
  struct Result {
    int boardId = 0;
    s::SRank own;
    std::vector<s::SRank> rows;
    bool mine = false;
    bool tabsHidden = true;
  };
  explicit ListBoard(const Skin& skin);
  // None hides the list.
  void setResult(const std::optional<Result>& r);
  bool holdsResult() const { return result_.has_value(); }
  const std::optional<Result>& result() const { return result_; }
  unsigned initShowItemCount = 0;
  int ownRow = -1;

  // Own row: both ids present and equal, as whole numbers when both are ones.
  static bool sameId(const s::Text& a, const s::Text& b);

 protected:
  // Row itemID of the result, or none.
  void addItem(unsigned itemID, bool show = true) override;

 private:
  std::optional<Result> result_;
};

}  // namespace leaderboard::rankUI::ui::box
