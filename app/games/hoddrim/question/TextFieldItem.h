#pragma once
// A text on its skin's field `_txt` (the skin may also be the field itself);
// the field grows to the text's height plus 10.
#include <string>

#include "framework/display/ui/UIGameBase.h"
#include "rt/display/TextField.h"

namespace games::hoddrim::question {

class TextFieldItem : public framework::display::ui::UIGameBase {
 public:
  explicit TextFieldItem(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;
  rt::Ref<rt::TextField> _txt;
  std::string text() const { return _txt ? _txt->text() : std::string(); }
  void setText(const std::string& t);
};

}  // namespace games::hoddrim::question
