#pragma once
// One tip: the text on a background at least as wide as the skin's, shown
// 2 s and faded out over 1 s.
#include "leaderboard/rankUI/ui/TipsTxtItem.h"

namespace leaderboard::rankUI::ui {

class UITips : public UIBase {
 public:
  UITips();
  void setText(const std::string& msg);
  std::string text() const { return msg_txt ? msg_txt->text() : ""; }
  void dispose() override;

  rt::Ref<TipsTxtItem> msg_txt;
  rt::DisplayObject* bg = nullptr;

 private:
  double bgWidth_ = 0;
};

}  // namespace leaderboard::rankUI::ui
