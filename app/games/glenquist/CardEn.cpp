/*
 * Puts an English word on art already in the scene. The scene hides the word after init, shows it
 * when its turn comes and calls fadeOut once it is answered, which takes the art off its parent.
 */
#include "games/glenquist/CardEn.h"

namespace games::glenquist {

using framework::display::ui::Skin;
using rt::tween::Prop;

void CardEn::build() {
  UIGameBase::build();
  word_txt = framework::utils::create<framework::display::text::OneLineTxtItemCenter>(
      Skin(child<rt::DisplayObject>("word_txt")));
  content->setMouseChildren(false);
  content->setMouseEnabled(false);
}

bool CardEn::show() const { return word_txt->visible(); }

void CardEn::setShow(bool v) { word_txt->setVisible(v); }

void CardEn::init(rt::Ref<wordkit::word::WordVO> w) {
  setScaleX(1);
  setScaleY(1);
  wordVO = std::move(w);
  word_txt->setText(wordVO ? wordVO->english : "");
}

void CardEn::fadeOut() {
  endTween();
  auto gone = guard(this, [this] {
    tween_.reset();
    if (content->parent()) content->parent()->removeChild(content.get());
  });
  tween_ = rt::tween::to(content.get(), 0.5, {.props = {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}}, .onComplete = gone});
}

void CardEn::endTween() {
  if (tween_) {
    // Moved out first, so tween_ is already empty while kill runs.
    rt::Ref<rt::tween::Tween> t = std::move(tween_);
    t->kill();
  }
}

void CardEn::destory() {
  if (destored) return;
  // A shrink still running is stopped before the label and the base are torn down.
  endTween();
  word_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::glenquist
