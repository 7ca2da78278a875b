/*
 * Carries one Chinese word from the pool and back: init slides it to its row, a tap dispatches
 * SELECT_CARD, flyTo moves it out or home, and fadeOut ends in dispose. One tween_ is held at a
 * time, so each new movement first ends the last.
 */
#include "games/glenquist/CardCn.h"

#include "framework/manager/GameManager.h"
#include "games/glenquist/GameSingleton.h"

namespace games::glenquist {

using framework::display::ui::Skin;
using rt::tween::Prop;

void CardCn::build() {
  UIGameBase::build();
  word_txt =
      framework::utils::create<framework::display::text::MultiLineTxtItem>(Skin(child<rt::DisplayObject>("word_txt")));
  content->setMouseChildren(false);
  addListener(content, rt::MouseEvent::CLICK, &CardCn::onClick);
}

bool CardCn::show() const { return word_txt->visible(); }

void CardCn::setShow(bool v) { word_txt->setVisible(v); }

void CardCn::init(rt::Ref<wordkit::word::WordVO> w) {
  endTween();
  // A reused card can still have scale 0 and the mouse off from fadeOut.
  setScaleX(1);
  setScaleY(1);
  content->setMouseEnabled(true);
  wordVO = std::move(w);
  // Read before setX moves the card out to 1074; the slide ends here, and so does the flight back.
  initPoint = position();
  word_txt->setText(wordVO ? wordVO->chinese : "");
  setShow(true);
  setX(slideFromX);
  move({.props = {{Prop::X, initPoint.x}}});
}

void CardCn::flyTo(rt::Point p, std::function<void()> callback) {
  endTween();
  move({.props = {{Prop::X, p.x}, {Prop::Y, p.y}}, .onComplete = std::move(callback)});
}

void CardCn::fadeOut() {
  endTween();
  content->setMouseEnabled(false);  // leaving: no more taps
  move({.props = {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}}, .onComplete = [this] { dispose(); }});
}

void CardCn::move(rt::tween::Vars vars) {
  vars.onComplete = guard(this, [this, done = std::move(vars.onComplete)] {
    // Emptied before done runs, since done may call flyTo again and that new tween must stay in
    // tween_.
    tween_.reset();
    if (done) done();
  });
  tween_ = rt::tween::to(content.get(), seconds, std::move(vars));
}

void CardCn::onClick(rt::MouseEvent&) {
  if (!framework::manager::GameManager::I()->canClick) return;
  rt::Ref<CardCn> self(this);
  dispatch(GameSingleton::SELECT_CARD, rt::Value(self));
}

void CardCn::endTween() {
  if (tween_) {
    rt::Ref<rt::tween::Tween> t = std::move(tween_);
    t->kill();
  }
}

void CardCn::dispose() {
  endTween();
  UIGameBase::dispose();
}

void CardCn::destory() {
  if (destored) return;
  endTween();
  word_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::glenquist
