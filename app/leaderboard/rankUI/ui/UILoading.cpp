/*
 * Builds the indicator from its skin at fit scale, stopped until start() plays it.
 */
#include "leaderboard/rankUI/ui/UILoading.h"

#include "leaderboard/rankUI/UIManager.h"

namespace leaderboard::rankUI::ui {

UILoading::UILoading() : UIBase(Skin("rank_loading")) {
  setScale(UIManager::fitScale());
  content->stop();
}

}  // namespace leaderboard::rankUI::ui
