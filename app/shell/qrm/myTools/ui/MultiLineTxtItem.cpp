/*
 * Fits a skin's text field to each new text and, when centring is on, moves it so its original
 * middle stays put.
 */
#include "shell/qrm/myTools/ui/MultiLineTxtItem.h"

namespace shell::qrm::myTools::ui {

MultiLineTxtItem::MultiLineTxtItem(rt::Ref<rt::DisplayObject> skin, bool replace) : SkinView(std::move(skin), replace) {
  _txt = dynamic_cast<rt::TextField*>(part("_txt"));
  if (!_txt) return;
  _txt->setWordWrap(true);
  _txt->setMultiline(true);
  _txt->setMouseEnabled(false);
  // Taken once, before any text changes the height, so repeated setText calls do not make the
  // field drift.
  middle_ = _txt->y() + _txt->height() / 2;
}

std::string MultiLineTxtItem::text() const { return _txt ? _txt->text() : ""; }

void MultiLineTxtItem::setText(const std::string& t) {
  if (!_txt) return;
  _txt->setText(t);
  // A text height of 40 with dis 5 gives h 45; with middle_ at 100 the field moves to y 77.5.
  double h = _txt->textHeight() + dis;
  _txt->setHeight(h);
  if (center) _txt->setY(middle_ - h / 2);
}

}  // namespace shell::qrm::myTools::ui
