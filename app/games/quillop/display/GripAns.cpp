/*
 * Adds dragging and its bus events to a grip: START_DRAG and STOP_DRAG carry the tile itself as
 * data.
 */
#include "games/quillop/display/GripAns.h"

#include "framework/manager/GameManager.h"
#include "games/quillop/GameSingleton.h"

namespace games::quillop::display {

using framework::manager::GameManager;

GripAns::GripAns() : Grip("qlp.grip_ans", 2, GameSingleton::I()->ansWordColor) {}

void GripAns::init(const std::string& w, bool s) {
  Grip::init(w, s);
  // The tile must be placed before init(), because the position it has now becomes its home.
  initPoint = position();
  beginDrag();
}

void GripAns::pressHandler() {
  if (!GameManager::I()->canClick) return;
  DragBase::pressHandler();
  dispatch(GameSingleton::START_DRAG, rt::Value(rt::Ref<GripAns>(this)));
}

void GripAns::releaseHandler() {
  if (!GameManager::I()->canClick) return;
  // Keeps the tile alive through the base release until the event is sent.
  rt::Ref<GripAns> keep(this);
  DragBase::releaseHandler();
  dispatch(GameSingleton::STOP_DRAG, rt::Value(keep));
}

void GripAns::dispose() {
  deleteDrag();
  Grip::dispose();
}

}  // namespace games::quillop::display
