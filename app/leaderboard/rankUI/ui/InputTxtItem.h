#pragma once
// A clip whose child "_txt" becomes an input field of at most 20 characters,
// masked when asked.
#include "leaderboard/rankUI/ui/UIBase.h"
#include "rt/display/TextField.h"

namespace leaderboard::rankUI::ui {

class InputTxtItem : public UIBase {
 public:
  static constexpr int MAX_CHARS = 20;
  explicit InputTxtItem(const Skin& skin, bool password = false) : UIBase(skin) {
    if (rt::TextField* f = field()) {
      f->setType(rt::TextFieldType::Input);
      f->setMaxChars(MAX_CHARS);
      f->setDisplayAsPassword(password);
      f->setText("");
    }
  }
  rt::TextField* field() const { return dynamic_cast<rt::TextField*>(content->getChildByName("_txt")); }
  // What the field holds, within its character limit.
  std::string text() const;
  void setText(const std::string& t);
};

}  // namespace leaderboard::rankUI::ui
