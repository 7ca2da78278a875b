/*
 * Keeps the question on show and judges bubbles against it; showQuestion() has to run before
 * isRight() can return true.
 */
#include "games/zintar/QueBox.h"

#include <string>

#include "framework/utils/MyMaths.h"

namespace games::zintar {

void QueBox::build() {
  UIGameBase::build();
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
  que_txt = child<rt::TextField>("que_txt");
  que_txt->setText("");
  for (rt::DisplayObject* o : framework::utils::MyMaths::buildList(content.get(), "a", 1))
    if (auto* t = dynamic_cast<rt::TextField*>(o)) {
      t->setText("");
      ansTxtList.push_back(rt::Ref<rt::TextField>(t));
    }
}

void QueBox::showQuestion() {
  queVO = GameSingleton::I()->randQuestion();
  shown_ = true;
  que_txt->setText(queVO.question);
  // Fields beyond the number of choices are blanked, so no old choice stays visible.
  for (std::size_t i = 0; i < ansTxtList.size(); ++i)
    ansTxtList[i]->setText(i < queVO.answerList.size() ? std::to_string(queVO.answerList[i]) : "");
}

// With choices 7, 9, 12, 4 and answer 9, id 2 reads index 1 and is right. Ids outside the choices
// give false.
bool QueBox::isRight(int bubbleId) const {
  auto i = static_cast<std::size_t>(bubbleId - 1);
  return shown_ && bubbleId >= 1 && i < queVO.answerList.size() && queVO.answerList[i] == queVO.answer;
}

}  // namespace games::zintar
