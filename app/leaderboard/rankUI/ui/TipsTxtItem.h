#pragma once
// A clip whose child "_txt" is a one-line text field.
#include "leaderboard/rankUI/ui/UIBase.h"
#include "rt/display/TextField.h"

namespace leaderboard::rankUI::ui {

class TipsTxtItem : public UIBase {
 public:
  explicit TipsTxtItem(const Skin& skin) : UIBase(skin) {}
  rt::TextField* field() const { return dynamic_cast<rt::TextField*>(content->getChildByName("_txt")); }
  std::string text() const { return field() ? field()->text() : ""; }
  // The field takes the text, as wide as the text plus 20, centred on the origin.
  void setText(const std::string& t) {
    rt::TextField* f = field();
    if (!f) return;
    f->setText(t);
    f->setWidth(f->textWidth() + 20);
    f->setX(-f->width() / 2);
  }
};

}  // namespace leaderboard::rankUI::ui
