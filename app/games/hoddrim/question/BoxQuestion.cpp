/*
 * Takes one question from choice to result. show() fetches a question and opens the input, a click
 * on an answer marks it and brings up ok_btn, and confirming closes the input and shows right or
 * wrong. A right answer then ends by itself after RIGHT_DELAY, a wrong one waits for end_btn. Both
 * go through end(), which hides the box and passes the result to the callback given to setData().
 */
#include "games/hoddrim/question/BoxQuestion.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "games/hoddrim/GameSingleton.h"

namespace games::hoddrim::question {

using framework::manager::GameController;
using framework::manager::GameManager;

void BoxQuestion::build() {
  BoxBase::build();
  ok_btn = child<rt::MovieClip>("ok_btn");
  look_btn = child<rt::MovieClip>("look_btn");
  end_btn = child<rt::MovieClip>("end_btn");
  mask_mc = child<rt::DisplayObject>("mask_mc");
  item = framework::utils::create<QuestionItem>(framework::display::ui::Skin(child<rt::DisplayObject>("item")));
  // The window has to be known before show() hands over a question, because the question is placed
  // at the window's top.
  item->initMask(mask_mc);
  for (auto& a : item->itemList) addListener(a, rt::MouseEvent::CLICK, &BoxQuestion::onAnswer);
  for (auto [btn, hand] :
       {std::pair{ok_btn, &BoxQuestion::onOk}, {look_btn, &BoxQuestion::onLook}, {end_btn, &BoxQuestion::onEnd}}) {
    btn->setMouseChildren(false);
    addListener(btn, rt::MouseEvent::CLICK, hand);
  }
}

void BoxQuestion::setData(const rt::Value& v) {
  BoxBase::setData(v);
  callback_ = v;
}

void BoxQuestion::show(bool useTween, std::function<void()> callBack) {
  input_ = true;
  answered_ = 0;
  for (rt::MovieClip* b : {ok_btn, look_btn, end_btn}) b->setVisible(false);
  item->setData(rt::Value(GameSingleton::I()->getQuestion()));
  BoxBase::show(useTween, std::move(callBack));
}

void BoxQuestion::onAnswer(rt::MouseEvent& e) {
  if (!input_) return;
  // Choosing again moves the mark, since the other answers with a text lose theirs. Places without
  // a text are left alone.
  for (auto& a : item->itemList)
    if (!a->text().empty()) a->setSelected(a->content.get() == e.currentTarget());
  ok_btn->setVisible(true);
}

void BoxQuestion::onOk(rt::MouseEvent&) {
  if (!input_) return;
  vo::QueVO* q = item->que();
  AnswerItem* chosen = nullptr;
  for (auto& a : item->itemList)
    if (!a->text().empty() && a->selected()) {
      chosen = a.get();
      break;
    }
  if (!chosen) return;
  // Closed before anything else happens, so a second confirm or a late click on an answer has no
  // effect.
  input_ = false;
  ok_btn->setVisible(false);
  // Compared by text and not by place: with ans "4", the answer reading "4" is right wherever it
  // stands. Without a question the result is wrong.
  bool right = q && chosen->text() == q->ans;
  answered_ = right ? 1 : 2;
  GameController::I()->showRightWrong(right, framework::vo::AppVO::CENTER_POINT());
  if (right) {
    startDelay(RIGHT_DELAY, [this] { end(true); });
    return;
  }
  look_btn->setVisible(true);
  end_btn->setVisible(true);
}

void BoxQuestion::onLook(rt::MouseEvent&) {
  if (answered_ != 2) return;
  GameManager::I()->startBoxSound("click2");
  item->showExplanation();
  look_btn->setVisible(false);
}

void BoxQuestion::onEnd(rt::MouseEvent&) {
  if (answered_ != 2) return;
  GameManager::I()->startBoxSound("click2");
  end(false);
}

void BoxQuestion::end(bool isRight) {
  // Keeps the box alive until the callback has returned, as hiding may release it.
  rt::Ref<BoxQuestion> keep(this);
  // The box is gone once "隐藏框" returns: the callback is taken first.
  rt::Value cb = callback_;
  dispatch(framework::event::GameEvent::HIDE_BOX);
  cb.call(rt::Value(isRight));
}

void BoxQuestion::destory() {
  if (destored) return;
  item->destory();
  callback_ = rt::Value();
  BoxBase::destory();
}

}  // namespace games::hoddrim::question
