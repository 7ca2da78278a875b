/*
 * Turns dragging the lens into look events: a press starts the per-frame update, each update
 * during a drag sends one event, and a release stops the updates and sends a last one.
 */
#include "games/frondel/Magnifier.h"

#include "framework/manager/GameManager.h"
#include "games/frondel/GameSingleton.h"

namespace games::frondel {

void Magnifier::build() {
  DragBase::build();
  initPoint = position();
  mirror = child<rt::DisplayObject>("mirror");
}

void Magnifier::pressHandler() {
  if (!framework::manager::GameManager::I()->canClick) return;
  DragBase::pressHandler();
  setUseUpdate(true);
}

void Magnifier::releaseHandler() {
  rt::Ref<Magnifier> self(this);
  DragBase::releaseHandler();
  setUseUpdate(false);
  // The last move may come with the release, after this frame's look.
  dispatch(GameSingleton::LOOK_PIC);
}

void Magnifier::update() {
  // Ends the updates once no drag is under way, however it ended.
  if (!dragging()) {
    setUseUpdate(false);
    return;
  }
  dispatch(GameSingleton::LOOK_PIC);
}

void Magnifier::reset() {
  // Dropping the drag and arming it anew ends the current hold but leaves the lens ready for the
  // next press; stopLens() leaves out the second half.
  if (dragging()) {
    deleteDrag();
    beginDrag();
  }
  setUseUpdate(false);
  if (initPoint) setPosition(*initPoint);
}

void Magnifier::stopLens() {
  deleteDrag();
  setUseUpdate(false);
}

void Magnifier::destory() {
  if (destored) return;
  mirror = nullptr;
  DragBase::destory();
}

}  // namespace games::frondel
