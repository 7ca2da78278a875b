#pragma once
// The question box of the question cell: one question of the list, answered
// by choosing an answer and confirming; a wrong answer may look at the
// explanation before ending. Ends with callback(isRight) after closing.
#include "framework/display/box/BoxBase.h"
#include "games/hoddrim/question/QuestionItem.h"
#include "rt/events/MouseEvent.h"

namespace games::hoddrim::question {

class BoxQuestion : public framework::display::box::BoxBase {
 public:
  static constexpr int RIGHT_DELAY = 2000;

  BoxQuestion() : BoxBase("hdm.box_question") {}
  void build() override;
  void setData(const rt::Value& v) override;
  void show(bool useTween = true, std::function<void()> callBack = nullptr) override;
  void destory() override;

  rt::MovieClip* ok_btn = nullptr;
  rt::MovieClip* look_btn = nullptr;
  rt::MovieClip* end_btn = nullptr;
  rt::DisplayObject* mask_mc = nullptr;
  rt::Ref<QuestionItem> item;
  bool inputOpen() const { return input_; }
  // 0 while open, 1 right, 2 wrong.
  int answered() const { return answered_; }

 private:
  void onAnswer(rt::MouseEvent& e);
  void onOk(rt::MouseEvent&);
  void onLook(rt::MouseEvent&);
  void onEnd(rt::MouseEvent&);
  void end(bool isRight);

  bool input_ = false;
  int answered_ = 0;
  rt::Value callback_;
};

}  // namespace games::hoddrim::question
