/*
 * Shows a question with its choices and turns a tap on a choice into a right-or-wrong event. build
 * pairs texts and buttons by index, showQuestion fills the texts for the current level, and
 * onChoice compares the tapped button's text with the answer. The box stays open after a choice;
 * its owner decides when to hide it.
 */
#include "games/nubbick/QueBox.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/nubbick/GameSingleton.h"

namespace games::nubbick {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;

void QueBox::build() {
  UIGameBase::build();
  que_txt = optionalChild<rt::TextField>("que_txt");
  for (rt::DisplayObject* o : framework::utils::MyMaths::buildList(content.get(), "a")) {
    auto* t = dynamic_cast<rt::TextField*>(o);
    // Stopping at the first child that is not a text, instead of skipping it, keeps each text's
    // index in step with its button's.
    if (!t) break;
    // The button under the text takes the tap.
    t->setMouseEnabled(false);
    txtList.push_back(rt::Ref<rt::TextField>(t));
  }
  for (rt::DisplayObject* o : framework::utils::MyMaths::buildList(content.get(), "b")) {
    rt::Ref<UIButton> b = framework::utils::create<UIButton>(Skin(o));
    addListener(b, rt::MouseEvent::CLICK, &QueBox::onChoice);
    btnList.push_back(b);
  }
  if (que_txt) que_txt->setText("");
  for (auto& t : txtList) t->setText("");
  setVisible(false);
}

int QueBox::difficultyOf(int level) {
  // The divisions are in floating point: 20.0 / 3 is about 6.67, so level 6 still gives 1 and
  // level 7 gives 2. Integer division would yield 6 and move level 6 up to difficulty 2.
  if (level < 20.0 / 3) return 1;
  if (level < 40.0 / 3) return 2;
  return 3;
}

void QueBox::showQuestion() {
  setVisible(true);
  rt::Ref<GameSingleton> g = GameSingleton::I();
  queVO = g->queUtil.randQuestion(difficultyOf(g->curLevel));
  if (que_txt) que_txt->setText(queVO.question);
  // A text without an answer is blanked, and onChoice counts an empty text as wrong.
  for (std::size_t i = 0; i < txtList.size(); ++i)
    txtList[i]->setText(i < queVO.answerList.size() ? std::to_string(queVO.answerList[i]) : "");
}

void QueBox::hide() { setVisible(false); }

void QueBox::onChoice(rt::MouseEvent& e) {
  if (!framework::manager::GameManager::I()->canClick) return;
  for (std::size_t i = 0; i < btnList.size(); ++i) {
    if (btnList[i]->content.get() != e.currentTarget()) continue;
    bool right = false;
    if (i < txtList.size()) {
      const std::string& t = txtList[i]->text();
      right = !t.empty() && t == std::to_string(queVO.answer);
    }
    rt::Ref<QueBox> self(this);
    // Set before the dispatch, because the play scene asks for the chosen button while handling a
    // wrong answer.
    chosen_ = btnList[i];
    dispatch(GameSingleton::SELECT_ANSWER, rt::Value(right));
    return;
  }
}

void QueBox::destory() {
  if (destored) return;
  for (auto& b : btnList) b->destory();
  btnList.clear();
  txtList.clear();
  que_txt.reset();
  UIGameBase::destory();
}

}  // namespace games::nubbick
