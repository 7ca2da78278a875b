/*
 * Shows the Chinese of the word asked and keeps its record, which the scene compares with a tapped
 * mosquito's to judge the answer.
 */
#include "games/mizzard/QueBox.h"

namespace games::mizzard {

void QueBox::build() {
  UIGameBase::build();
  word_txt = framework::utils::create<framework::display::text::MultiLineTxtItem>(
      framework::display::ui::Skin(child<rt::DisplayObject>("word_txt")));
  word_txt->setText("");
}

void QueBox::showQuestion(rt::Ref<wordkit::word::WordVO> w) {
  wordVO = std::move(w);
  word_txt->setText(wordVO ? wordVO->chinese : "");
}

void QueBox::destory() {
  // A second call does nothing.
  if (destored) return;
  word_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::mizzard
