#pragma once
// The loading indicator: an animation that plays while it is shown.
#include "leaderboard/rankUI/ui/UIBase.h"

namespace leaderboard::rankUI::ui {

class UILoading : public UIBase {
 public:
  UILoading();
  void start() { content->gotoAndPlay(1); }
  void dispose() override {
    content->stop();
    UIBase::dispose();
  }
};

}  // namespace leaderboard::rankUI::ui
