/*
 * Ties one answer's clip to its text, letter and background, the last two driven by frame number.
 * build() has to run first, as the setters use the children it finds; it leaves the answer
 * unchosen.
 */
#include "games/hoddrim/question/AnswerItem.h"

namespace games::hoddrim::question {

using framework::display::ui::Skin;

void AnswerItem::build() {
  UIGameBase::build();
  ans_txt = framework::utils::create<TextFieldItem>(Skin(child<rt::DisplayObject>("ans_txt")));
  bg = child<rt::MovieClip>("bg");
  icon_mc = child<rt::MovieClip>("icon_mc");
  // The answer takes clicks as a whole, not through its text or background.
  content->setMouseChildren(false);
  setSelected(false);
}

void AnswerItem::setId(int n) {
  id = n;
  icon_mc->gotoAndStop(n);
}

void AnswerItem::setSelected(bool v) {
  selected_ = v;
  bg->gotoAndStop(v ? 2 : 1);
}

void AnswerItem::setData(const rt::Value& v) {
  UIGameBase::setData(v);
  ans_txt->setText(v.str());
}

void AnswerItem::destory() {
  if (destored) return;
  ans_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::hoddrim::question
