/*
 * Handles a wing's look, its drag events and its return to the pool. A press or release is passed
 * to the scene as an event carrying the wing, and the scene decides whether it sticks or goes
 * back. canClick gates both ends of the drag.
 */
#include "games/gorrimay/Wing.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/GameObjectPoor2.h"
#include "games/gorrimay/GameSingleton.h"

namespace games::gorrimay {

using framework::manager::GameManager;

Wing::Wing(framework::display::ui::Skin skin, int id) : DragBase(std::move(skin)), id(id) {}

void Wing::build() {
  DragBase::build();
  _txt = child<rt::TextField>("_txt");
  // Presses land on the wing itself, not on its text.
  content->setMouseChildren(false);
}

void Wing::init(const std::string& w, rt::Point position) {
  word = w;
  _txt->setText(w);
  setPosition(position);
  initPoint = position;
  setSelected(false);
  changeCanDrag(true);
  beginDrag();
}

void Wing::setSelected(bool v) {
  DragBase::setSelected(v);
  if (v) {
    rt::GlowFilter g;
    g.color = 0xFFFF00;
    g.alpha = 1;
    g.blurX = g.blurY = 8;
    g.strength = 8;  // quality 2: the renderer's blur has one quality
    setFilters({rt::Filter::makeGlow(g)});
    // The scale is set outright, not multiplied, so repeated calls do not make the wing grow
    // further.
    setScaleX(1.2);
    setScaleY(1.2);
  } else {
    setFilters({});
    setScaleX(1);
    setScaleY(1);
  }
}

void Wing::pressHandler() {
  if (!GameManager::I()->canClick) return;
  DragBase::pressHandler();
  rt::Ref<Wing> self(this);
  dispatch(GameSingleton::START_DRAG_WING, rt::Value(self));
}

void Wing::releaseHandler() {
  // The base release runs even with clicks closed, so a drag already under way still ends.
  DragBase::releaseHandler();
  rt::Ref<Wing> self(this);
  if (GameManager::I()->canClick) {
    dispatch(GameSingleton::STOP_DRAG_WING, rt::Value(self));
  } else {
    goBack();  // nobody judges a drop now: the wing must not stay where it fell
  }
}

void Wing::dispose() {
  rt::Ref<Wing> self(this);
  // A flight back left running would go on moving the wing after its next init.
  rt::tween::killTweensOf(content.get());
  deleteDrag();
  setSelected(false);
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPoor2::disposeObject(self, rt::Value(id));
}

}  // namespace games::gorrimay
