#pragma once
// The own-rank button: the player's rank in rank_txt, hidden for rank 0.
#include "leaderboard/rankUI/ui/UIBase.h"
#include "rt/display/TextField.h"

namespace leaderboard::rankUI::ui::box {

class RankItem : public UIBase {
 public:
  explicit RankItem(const Skin& skin) : UIBase(skin) {
    rank_txt = dynamic_cast<rt::TextField*>(content->getChildByName("rank_txt"));
    content->setMouseChildren(false);
  }
  void setRank(int rank) {
    rank_ = rank;
    setVisible(rank != 0);
    if (rank_txt) rank_txt->setText(std::to_string(rank));
  }
  int rank() const { return rank_; }
  rt::TextField* rank_txt = nullptr;

 private:
  int rank_ = 0;
};

}  // namespace leaderboard::rankUI::ui::box
