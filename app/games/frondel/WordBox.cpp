/*
 * Shows a randomly drawn question on a label that ignores the mouse; build must run before
 * showQuestion because it creates the label, and the drawn question stays in queVO.
 */
#include "games/frondel/WordBox.h"

namespace games::frondel {

void WordBox::build() {
  UIGameBase::build();
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
  que_txt = framework::utils::create<framework::display::text::OneLineTxtItemCenter>(
      framework::display::ui::Skin(child<rt::DisplayObject>("que_txt")));
  que_txt->setText("");
}

void WordBox::showQuestion() {
  queVO = GameSingleton::I()->randQuestion();
  que_txt->setText(queVO.question);
}

void WordBox::destory() {
  if (destored) return;
  que_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::frondel
