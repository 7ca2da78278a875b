#pragma once
// The question inside the question box's window: its text, an optional
// picture, the answers below them, and after answering the mark of the right
// answer with the explanation. Scrolls vertically when it is taller than the window.
#include <vector>

#include "framework/data/Bounds.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/hoddrim/question/AnswerItem.h"
#include "games/hoddrim/question/ImageLoader.h"
#include "games/hoddrim/question/TextFieldItem.h"
#include "games/hoddrim/vo/QueVO.h"
#include "rt/events/MouseEvent.h"

namespace games::hoddrim::question {

class QuestionItem : public framework::display::ui::UIGameBase {
 public:
  static constexpr double PICTURE_SCALE = 1.6;

  explicit QuestionItem(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;
  void destory() override;

  rt::Ref<TextFieldItem> que_txt;
  rt::Ref<TextFieldItem> analysis_txt;
  rt::MovieClip* ans_mc = nullptr;
  rt::Ref<ImageLoader> img;
  std::vector<rt::Ref<AnswerItem>> itemList;

  // Moved to the window of mask_mc and masked by it.
  void initMask(rt::DisplayObject* mask_mc);
  // Shows the question (a QueVO).
  void setData(const rt::Value& v) override;
  vo::QueVO* que() const { return data().as<vo::QueVO>(); }
  // The mark of the right answer and the explanation, scrolled into view.
  void showExplanation();
  // The answers are laid out (at once, or when the picture has shown or failed).
  bool answersShown() const { return answersShown_; }
  const framework::data::Bounds& window() const { return window_; }
  double bottomOf(const rt::DisplayObject* o) const;

 protected:
  void update() override;

 private:
  void layoutAnswers(double y0);
  void clamp();
  void onPicture(rt::Event& e);
  void onPress(rt::MouseEvent&);
  void onRelease(rt::MouseEvent&);
  void endDrag();

  framework::data::Bounds window_;
  bool answersShown_ = false;
  double pressY_ = 0;
  double pressPointer_ = 0;
  rt::Weak<rt::Stage> dragStage_;
};

}  // namespace games::hoddrim::question
