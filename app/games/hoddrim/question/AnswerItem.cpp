#include "games/hoddrim/question/AnswerItem.h"

namespace games::hoddrim::question {

using framework::display::ui::Skin;

void AnswerItem::build() {
  UIGameBase::build();
  ans_txt = framework::utils::create<TextFieldItem>(Skin(getChildByName("ans_txt")));
  bg = getClipByName("bg");
  icon_mc = getClipByName("icon_mc");
  content->setMouseChildren(false);
  setSelected(false);
}

void AnswerItem::setId(int n) {
  id = n;
  if (icon_mc) icon_mc->gotoAndStop(n);
}

void AnswerItem::setSelected(bool v) {
  selected_ = v;
  if (bg) bg->gotoAndStop(v ? 2 : 1);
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
