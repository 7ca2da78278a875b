#include "framework/display/ui/DragBase.h"

#include "framework/vo/AppVO.h"

namespace framework::display::ui {

using rt::MouseEvent;

void DragBase::build() {
  UIGameBase::build();
  beginDrag();
}

void DragBase::beginDrag() {
  if (content->hasEventListener(MouseEvent::MOUSE_DOWN)) return;
  press_ = content->addEventListener(MouseEvent::MOUSE_DOWN, this, &DragBase::onPress);
}

void DragBase::onPress(MouseEvent&) {
  if (canDrag) pressHandler();
}

void DragBase::pressHandler() {
  setSelected(true);
  rt::Rectangle r = dragBounds ? rt::Rectangle{dragBounds->bLeft, dragBounds->bUp, dragBounds->width(),
                                               dragBounds->height()}
                               : rt::Rectangle{0, 0, static_cast<double>(vo::AppVO::STAGE_WIDTH),
                                               static_cast<double>(vo::AppVO::STAGE_HEIGHT)};
  startDrag(false, r);
  dragging_ = true;
  content->addEventListener(MouseEvent::MOUSE_UP, this, &DragBase::onRelease);
  stage_ = content->stage() ? content->stage() : vo::AppVO::STAGE.get();
  if (rt::Stage* s = stage_.get()) s->addEventListener(MouseEvent::MOUSE_UP, this, &DragBase::onRelease);
}

void DragBase::onRelease(MouseEvent&) {
  rt::Ref<DragBase> keep(this);
  if (canDrag) releaseHandler();
  // A release always ends a drag, even when a gate kept the handler out.
  if (dragging_) endDrag();
}

void DragBase::releaseHandler() { endDrag(); }

void DragBase::endDrag() {
  bool was = dragging_;
  dragging_ = false;
  removeReleaseListeners();
  if (was) {
    stopDrag();
    setSelected(false);
  }
}

void DragBase::removeReleaseListeners() {
  content->removeEventListener(MouseEvent::MOUSE_UP, this, &DragBase::onRelease);
  if (rt::Stage* s = stage_.get()) s->removeEventListener(MouseEvent::MOUSE_UP, this, &DragBase::onRelease);
}

void DragBase::goBack() {
  if (dragging_) endDrag();
  if (!initPoint) {
    canDrag = true;
    return;
  }
  canDrag = false;
  if (back_) back_->kill();
  rt::Weak<DragBase> weak(this);
  back_ = rt::tween::to(content.get(), flyTime,
                        {.props = {{rt::tween::Prop::X, initPoint->x}, {rt::tween::Prop::Y, initPoint->y}},
                         .onComplete = [weak] {
                           if (rt::Ref<DragBase> self = weak.lock()) {
                             self->back_.reset();
                             self->endGoBack();
                           }
                         }});
}

void DragBase::endGoBack() { canDrag = true; }

void DragBase::deleteDrag() {
  if (press_) content->removeEventListener(press_);
  press_ = 0;
  content->removeEventListener(MouseEvent::MOUSE_DOWN, this, &DragBase::onPress);
  endDrag();
  removeReleaseListeners();
}

void DragBase::destory() {
  if (destored) return;
  deleteDrag();
  if (back_) {
    rt::Ref<rt::tween::Tween> t = std::move(back_);
    t->kill();
  }
  UIGameBase::destory();
}

}  // namespace framework::display::ui
