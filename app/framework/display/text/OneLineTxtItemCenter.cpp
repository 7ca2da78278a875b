/*
 * Hangs the text field in a holder whose origin is the field's laid-out centre, so scaling the
 * holder shrinks long text evenly around that point.
 */
#include "framework/display/text/OneLineTxtItemCenter.h"

namespace framework::display::text {

void OneLineTxtItemCenter::build() {
  UIGameBase::build();
  _txt = rt::Ref<rt::TextField>(dynamic_cast<rt::TextField*>(getChildByName("_txt")));
  holder_ = rt::make<rt::Sprite>();
  if (_txt) {
    _txt->setWordWrap(false);
    _txt->setMultiline(false);
    holder_->setX(_txt->x() + _txt->width() / 2);
    holder_->setY(_txt->y() + _txt->height() / 2);
    w_ = _txt->width();
    _txt->setX(-_txt->width() / 2);
    _txt->setY(-_txt->height() / 2);
    holder_->addChild(_txt);
  }
  holder_->setMouseEnabled(false);
  holder_->setMouseChildren(false);
  addChild(holder_);
}

void OneLineTxtItemCenter::setText(const std::string& t) {
  text_ = t;
  if (!_txt) return;
  _txt->setText(t);
  // Side room in proportion to the font size. With size 20 it is 32: text 268 wide in a field of
  // 200 gets width 300 and a scale of 2/3.
  double m = 1.6 * _txt->defaultTextFormat().size;
  double tw = _txt->textWidth();
  if (tw + m < w_) {
    _txt->setWidth(w_);
    holder_->setScaleX(1);
    holder_->setScaleY(1);
  } else {
    _txt->setWidth(tw + m);
    double s = w_ / (tw + m);
    holder_->setScaleX(s);
    holder_->setScaleY(s);
  }
  _txt->setX(-_txt->width() / 2);
}

}  // namespace framework::display::text
