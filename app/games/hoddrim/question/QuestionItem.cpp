/*
 * Stacks a question's text, optional picture and answers from top to bottom and lets the player
 * drag the stack inside the mask's window. setData() resets the parts, then lays out the answers
 * at once or leaves that to onPicture(), which does it for a shown and a failed picture alike.
 * showExplanation() adds the mark and the explanation below. initMask() has to come before
 * setData(), as the window's top is the resting position and clamp() limits scrolling by the
 * window.
 */
#include "games/hoddrim/question/QuestionItem.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/UIUtil.h"
#include "rt/display/Stage.h"

namespace games::hoddrim::question {

using framework::display::ui::Skin;

void QuestionItem::build() {
  UIGameBase::build();
  que_txt = framework::utils::create<TextFieldItem>(Skin(child<rt::DisplayObject>("que_txt")));
  analysis_txt = framework::utils::create<TextFieldItem>(Skin(child<rt::DisplayObject>("analysis_txt")));
  ans_mc = child<rt::MovieClip>("ans_mc");
  ans_mc->gotoAndStop(1);
  framework::utils::UIUtil::builderList<AnswerItem>(content.get(), itemList, "ansItem");
  // Ids start at 1 because they are used as frame numbers: the item at index 0 shows frame 1.
  for (std::size_t i = 0; i < itemList.size(); ++i) itemList[i]->setId(static_cast<int>(i) + 1);
  img = framework::utils::create<ImageLoader>();
  img->setX(que_txt->x());
  addChild(img->content);
  // The loader announces on itself, not on its skin.
  rt::EventDispatcher* loader = img.get();
  addListener(loader, ImageLoader::COMPLETE, &QuestionItem::onPicture);
  addListener(loader, ImageLoader::CHANGE, &QuestionItem::onPicture);
  addListener(content, rt::MouseEvent::MOUSE_DOWN, &QuestionItem::onPress);
}

void QuestionItem::initMask(rt::DisplayObject* mask_mc) {
  if (!mask_mc) return;
  window_ = framework::manager::GameManager::getBoundsByClip(mask_mc, false);
  setX(window_.bLeft);
  setY(window_.bUp);
  setMask(mask_mc);
}

double QuestionItem::bottomOf(const rt::DisplayObject* o) const { return o ? o->y() + o->height() : 0; }

void QuestionItem::setData(const rt::Value& v) {
  UIGameBase::setData(v);
  // A drag still running from the previous question would go on moving this one.
  endDrag();
  setY(window_.bUp);
  que_txt->setText("");
  analysis_txt->setText("");
  answersShown_ = false;
  // What the last question left behind is pulled back to the top, and the picture and answers are
  // flattened too, so that it doesn't stretch the height that scrolling depends on.
  for (rt::DisplayObject* o : {img->content.get(), ans_mc, analysis_txt->content.get()}) o->setY(10);
  img->setScaleY(0);
  for (auto& a : itemList) {
    a->setY(10);
    a->setScaleY(0);
  }
  ans_mc->setVisible(false);
  analysis_txt->setVisible(false);
  vo::QueVO* q = que();
  if (!q) {
    img->setVisible(false);
    layoutAnswers(10);
    return;
  }
  que_txt->setText(q->que);
  // The bottom of the text plus a gap of 5: with the item at y 10, its field at 2 and 40 high, the
  // next part starts at 57.
  double y0 = que_txt->y() + que_txt->_txt->y() + que_txt->_txt->height() + 5;
  if (q->img.empty()) {
    img->setVisible(false);
    layoutAnswers(y0);
    return;
  }
  img->setScaleX(PICTURE_SCALE);
  img->setScaleY(PICTURE_SCALE);
  img->setY(y0);
  img->setVisible(true);
  // Listening since build: a cached picture announces itself inside load().
  img->load(q->img);
}

void QuestionItem::onPicture(rt::Event& e) {
  // Once the answers are placed, a further announcement must not move them.
  if (answersShown_) return;
  if (e.type() == ImageLoader::COMPLETE) {
    double fieldWidth = que_txt->_txt ? que_txt->_txt->width() : 0;
    if (fieldWidth > 0 && img->width() > fieldWidth) {
      // Shrinks the picture to the width of the text and keeps its proportions: 600 wide at scale
      // 1.6 with a field of 400 gives 1.6 * 400 / 600, about 1.07.
      double s = img->scaleX() * fieldWidth / img->width();
      img->setScaleX(s);
      img->setScaleY(s);
    }
    layoutAnswers(bottomOf(img->content.get()) + 5);
    return;
  }
  // A picture that cannot be shown: the answers go where they would without one.
  img->setVisible(false);
  layoutAnswers(que_txt->y() + que_txt->_txt->y() + que_txt->_txt->height() + 5);
}

// Fills the items from the first one with the answers that have a text, each 3 below the one
// before. With the answers "a", "" and "b", the first two items show "a" and "b" and the rest are
// emptied and hidden.
void QuestionItem::layoutAnswers(double y0) {
  std::vector<std::string> texts;
  if (vo::QueVO* q = que())
    for (const std::string& a : q->ansList)
      if (!a.empty()) texts.push_back(a);
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    auto& a = itemList[i];
    if (i >= texts.size()) {
      // An empty text marks the place as unused; the box's click handling and showExplanation()
      // both go by it.
      a->setData(std::string());
      a->setVisible(false);
      continue;
    }
    a->setScaleY(1);
    a->setY(y0);
    a->setVisible(true);
    a->setSelected(false);
    // Set before measuring: the field's new height decides the background's height and with it
    // where the next answer starts.
    a->setData(texts[i]);
    // The background fits the text, with the text's margin above and below it.
    if (a->ans_txt->_txt) a->bg->setHeight(a->ans_txt->_txt->height() + 2 * a->ans_txt->y());
    y0 = bottomOf(a->content.get()) + 3;
  }
  answersShown_ = true;
}

void QuestionItem::showExplanation() {
  vo::QueVO* q = que();
  if (!q) return;
  AnswerItem* last = nullptr;
  int place = 0;
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    auto& a = itemList[i];
    if (a->text().empty()) continue;
    last = a.get();
    // The first answer equal to ans gives the frame of the mark: a match at index 2 shows frame 3.
    if (place == 0 && a->text() == q->ans) place = static_cast<int>(i) + 1;
  }
  if (!last) return;
  if (place > 0) {
    ans_mc->gotoAndStop(place);
    ans_mc->setVisible(true);
    ans_mc->setY(bottomOf(last->content.get()) + 10);
  }
  if (!q->analysis.empty()) {
    analysis_txt->setText(q->analysis);
    analysis_txt->setY(bottomOf(ans_mc) + 10);
    analysis_txt->setVisible(true);
  }
  // Scrolls the mark to 5 below the window's top: with bUp 100 and the mark at y 300 the item goes
  // to -195, unless clamp() holds it back.
  setY(window_.bUp + 5 - ans_mc->y());
  clamp();
}

// A question that is shorter than the window or pulled below its top goes back to the top.
// Otherwise its bottom may rise no higher than 5 above the window's bottom: with a window from 100
// to 400 and a height of 500, y stays between -105 and 100.
void QuestionItem::clamp() {
  double h = height();
  if (y() > window_.bUp || h < window_.height()) setY(window_.bUp);
  else if (y() + h < window_.bDown - 5) setY(window_.bDown - 5 - h);
}

void QuestionItem::onPress(rt::MouseEvent&) {
  if (height() < window_.height() || !parent()) return;
  pressY_ = y();
  pressPointer_ = parent()->mouseY();
  // The release is awaited on the stage, so it ends the drag even when the pointer has left the
  // question.
  if (rt::Stage* s = content->stage()) {
    dragStage_ = s;
    addListener(s, rt::MouseEvent::MOUSE_UP, &QuestionItem::onRelease);
  }
  setUseUpdate(true);
}

void QuestionItem::update() {
  if (!parent()) return;
  // Measured from the press and not from the last update, so clamped moves don't add up to a
  // drift. Pressed at y 100 with the pointer at 250, a pointer at 220 gives 70.
  setY(pressY_ + (parent()->mouseY() - pressPointer_));
  clamp();
}

void QuestionItem::onRelease(rt::MouseEvent&) { endDrag(); }

// May be called with no drag running: dragStage_ is then empty and there is no listener to remove.
void QuestionItem::endDrag() {
  setUseUpdate(false);
  if (rt::Stage* s = dragStage_.get()) removeListener(s, rt::MouseEvent::MOUSE_UP, &QuestionItem::onRelease);
  dragStage_.reset();
}

void QuestionItem::destory() {
  if (destored) return;
  endDrag();
  img->destory();
  que_txt->destory();
  analysis_txt->destory();
  for (auto& a : itemList) a->destory();
  itemList.clear();
  UIGameBase::destory();
}

}  // namespace games::hoddrim::question
