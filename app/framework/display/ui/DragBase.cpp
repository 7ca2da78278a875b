/*
 * Lets a UI object be dragged within bounds and flown back to its start. A press goes through
 * pressHandler(), which listens for the release on both the content and the stage; the release
 * goes through releaseHandler() to endDrag(). goBack() tweens to initPoint with canDrag off, and
 * endGoBack() turns it on again.
 */
#include "framework/display/ui/DragBase.h"

#include "framework/vo/AppVO.h"

namespace framework::display::ui {

using rt::MouseEvent;

void DragBase::build() {
  UIGameBase::build();
  beginDrag();
}

void DragBase::beginDrag() {
  // Keeps a repeated beginDrag() from adding a second press listener.
  if (content->hasEventListener(MouseEvent::MOUSE_DOWN)) return;
  addListener(content, MouseEvent::MOUSE_DOWN, &DragBase::onPress);
}

void DragBase::onPress(MouseEvent&) {
  if (canDrag) pressHandler();
}

void DragBase::pressHandler() {
  setSelected(true);
  // Edges become origin and size: left 100, right 300, up 50, down 250 give {100, 50, 200, 200}.
  rt::Rectangle r = dragBounds
                        ? rt::Rectangle{dragBounds->bLeft, dragBounds->bUp, dragBounds->width(), dragBounds->height()}
                        : rt::Rectangle{0, 0, static_cast<double>(vo::AppVO::STAGE_WIDTH),
                                        static_cast<double>(vo::AppVO::STAGE_HEIGHT)};
  startDrag(false, r);
  dragging_ = true;
  addListener(content, MouseEvent::MOUSE_UP, &DragBase::onRelease);
  // Remembered so that the listener is later removed from the same stage, even if the content has
  // left it.
  stage_ = content->stage() ? content->stage() : vo::AppVO::STAGE.get();
  addListener(stage_.get(), MouseEvent::MOUSE_UP, &DragBase::onRelease);
}

void DragBase::onRelease(MouseEvent&) {
  rt::Ref<DragBase> keep(this);
  if (canDrag) releaseHandler();
  // A release always ends a drag, even when a gate kept the handler out.
  if (dragging_) endDrag();
}

// An override may call goBack() instead, which ends the drag itself.
void DragBase::releaseHandler() { endDrag(); }

void DragBase::endDrag() {
  bool was = dragging_;
  // Cleared first, so a nested or second endDrag() does not stop the drag or deselect twice.
  dragging_ = false;
  removeReleaseListeners();
  if (was) {
    stopDrag();
    setSelected(false);
  }
}

void DragBase::removeReleaseListeners() {
  removeListener(content, MouseEvent::MOUSE_UP, &DragBase::onRelease);
  removeListener(stage_.get(), MouseEvent::MOUSE_UP, &DragBase::onRelease);
}

void DragBase::goBack() {
  if (dragging_) endDrag();
  // With no start point there is nowhere to fly, so dragging is simply allowed again.
  if (!initPoint) {
    canDrag = true;
    return;
  }
  canDrag = false;
  // An earlier flight would otherwise pull the object along with the new one.
  if (back_) back_->kill();
  back_ = rt::tween::to(content.get(), flyTime,
                        {.props = {{rt::tween::Prop::X, initPoint->x}, {rt::tween::Prop::Y, initPoint->y}},
                         .onComplete = guard(this, [this] {
                           // Cleared before endGoBack(), so an override can start another flight
                           // and keep its handle.
                           back_.reset();
                           endGoBack();
                         })});
}

void DragBase::endGoBack() { canDrag = true; }

void DragBase::deleteDrag() {
  removeListener(content, MouseEvent::MOUSE_DOWN, &DragBase::onPress);
  endDrag();
  removeReleaseListeners();
}

void DragBase::destory() {
  if (destored) return;
  deleteDrag();
  if (back_) {
    // Moved out so that back_ is already empty while the tween is being killed.
    rt::Ref<rt::tween::Tween> t = std::move(back_);
    t->kill();
  }
  UIGameBase::destory();
}

}  // namespace framework::display::ui
