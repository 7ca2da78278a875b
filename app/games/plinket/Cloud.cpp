/*
 * A draggable word that reports its press and release as events while the input gates are open;
 * what a drop means is left to the listeners. Clouds are reused, so init prepares one for a new
 * word, and dispose undoes the tween, drag, glow and bridge link before the base's own dispose.
 */
#include "games/plinket/Cloud.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/GameObjectPool.h"
#include "games/plinket/Bridge.h"
#include "games/plinket/GameSingleton.h"
#include "games/wordkit/OneLine.h"
#include "rt/tween/Tween.h"

namespace games::plinket {

using framework::display::ui::Skin;

void Cloud::build() {
  DragBase::build();
  word_txt =
      framework::utils::create<framework::display::text::MultiLineTxtItem>(Skin(child<rt::DisplayObject>("word_txt")));
  // Read once from the skin's text format, so each word is fitted from the full size and not from
  // one shrunk for the word before.
  if (word_txt->_txt) baseSize_ = word_txt->_txt->defaultTextFormat().size;
  word_txt->content->setMouseEnabled(false);
  word_txt->content->setMouseChildren(false);
}

void Cloud::init(const std::string& w) {
  setVisible(true);
  bridge = nullptr;
  setWord(w);
  // The current position becomes the home, so the caller must place the cloud before init.
  initPoint = position();
  setSelected(false);
}

void Cloud::setWord(const std::string& w) {
  word_ = w;
  // One word, one line, inside the cloud: the field lies within its white body.
  wordkit::OneLine::show(*word_txt, w, baseSize_, MIN_SIZE);
}

void Cloud::setSelected(bool v) {
  DragBase::setSelected(v);
  if (v) setFilters({rt::Filter::makeGlow({.color = 0xFFFF00, .alpha = 1, .blurX = 8, .blurY = 8, .strength = 6})});
  else setFilters({});
}

bool Cloud::gatesOpen() const {
  // exists() comes first because I() would create the state; a late press must not bring back a
  // dropped one.
  return GameSingleton::exists() && GameSingleton::I()->canDrag && framework::manager::GameManager::I()->canClick;
}

void Cloud::pressHandler() {
  if (!gatesOpen()) return;
  DragBase::pressHandler();
  dispatch(GameSingleton::START_DRAG_CLOUD, rt::Value(rt::Ref<Cloud>(this)));
}

void Cloud::releaseHandler() {
  if (!gatesOpen()) return;
  rt::Ref<Cloud> self(this);
  DragBase::releaseHandler();
  dispatch(GameSingleton::STOP_DRAG_CLOUD, rt::Value(self));
}

void Cloud::dispose() {
  rt::Ref<Cloud> self(this);
  // A cloud handed back on its way home stops there and can be dragged again.
  if (rt::tween::isTweening(content.get())) {
    rt::tween::killTweensOf(content.get());
    changeCanDrag(true);
  }
  if (dragging()) {
    deleteDrag();
    beginDrag();
  }
  // The bridge's end of the link is cut only if it still names this cloud, as another may lie
  // there by now.
  if (rt::Ref<Bridge> b = bridge.lock(); b && b->cloud.get() == this) b->cloud = nullptr;
  bridge = nullptr;
  setSelected(false);
  DragBase::dispose();
}

void Cloud::destory() {
  if (destored) return;
  if (word_txt) word_txt->destory();
  DragBase::destory();
}

}  // namespace games::plinket
