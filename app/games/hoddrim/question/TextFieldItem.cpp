#include "games/hoddrim/question/TextFieldItem.h"

namespace games::hoddrim::question {

void TextFieldItem::build() {
  UIGameBase::build();
  // A skin that is the field itself has no "_txt": the field is its first child.
  _txt = rt::Ref<rt::TextField>(optionalChild<rt::TextField>("_txt"));
  if (!_txt && content->numChildren() > 0) _txt = rt::Ref<rt::TextField>(dynamic_cast<rt::TextField*>(getChildAt(0)));
  if (!_txt) return;
  _txt->setWordWrap(true);
  _txt->setMultiline(true);
}

void TextFieldItem::setText(const std::string& t) {
  if (!_txt) return;
  _txt->setText(t);
  _txt->setHeight(_txt->textHeight() + 10);
}

}  // namespace games::hoddrim::question
