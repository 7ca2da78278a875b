/*
 * Fits a tip's background to its text and stops the fade when the tip is pooled.
 */
#include "leaderboard/rankUI/ui/UITips.h"

#include <algorithm>

#include "leaderboard/rankUI/UIManager.h"
#include "rt/tween/Tween.h"

namespace leaderboard::rankUI::ui {

UITips::UITips() : UIBase(Skin("rank_tips")) {
  setScale(UIManager::fitScale());
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
  if (auto* c = dynamic_cast<rt::MovieClip*>(content->getChildByName("msg_txt")))
    msg_txt = rt::make<TipsTxtItem>(Skin(c));
  bg = content->getChildByName("bg");
  // Read once, before setText changes it, so a long message does not raise the minimum width for
  // later ones.
  if (bg) bgWidth_ = bg->width();
}

void UITips::setText(const std::string& msg) {
  if (msg_txt) msg_txt->setText(msg);
  double textWidth = msg_txt && msg_txt->field() ? msg_txt->field()->width() : 0;
  // Text 100 wide makes a field of 120 and a background of at least 130.
  if (bg) bg->setWidth(std::max(bgWidth_, textWidth + 10));
}

void UITips::dispose() {
  // A fade left running would go on lowering the alpha of a tip that has been handed out again.
  rt::tween::killTweensOf(content.get());
  UIBase::dispose();
}

}  // namespace leaderboard::rankUI::ui
