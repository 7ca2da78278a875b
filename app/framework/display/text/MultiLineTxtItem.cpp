#include "framework/display/text/MultiLineTxtItem.h"

namespace framework::display::text {

void MultiLineTxtItem::build() {
  UIGameBase::build();
  _txt = rt::Ref<rt::TextField>(dynamic_cast<rt::TextField*>(getChildByName("_txt")));
  // A skin that is itself a text field arrives as a holder of that one field.
  if (!_txt && content->numChildren() == 1) _txt = rt::Ref<rt::TextField>(dynamic_cast<rt::TextField*>(getChildAt(0)));
  if (!_txt) return;
  _txt->setWordWrap(true);
  _txt->setMultiline(true);
  midY_ = _txt->y() + _txt->height() / 2;
}

std::string MultiLineTxtItem::text() const { return _txt ? _txt->text() : std::string(); }

void MultiLineTxtItem::setText(const std::string& t) {
  if (!_txt) return;
  _txt->setText(t);
  _txt->setHeight(_txt->textHeight() + dis);
  if (center) _txt->setY(midY_ - _txt->height() / 2);
}

}  // namespace framework::display::text
