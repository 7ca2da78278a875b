/*
 * Opens and closes a modal box through two overridable steps. show() and hide() store the
 * callback, switch the mouse off and go straight to onShow() or onHide().
 */
#include "framework/display/box/BoxBase.h"

#include "framework/manager/GameManager.h"

namespace framework::display::box {

void BoxBase::build() {
  UIGameBase::build();
  close_btn = optionalChild<rt::MovieClip>("close_btn");
  addListener(close_btn, rt::MouseEvent::CLICK, &BoxBase::onCloseClick);
}

// Only asks for the hiding by event; hide() is not called from here.
void BoxBase::close() {
  manager::GameManager::I()->startBoxSound("click");
  dispatch(event::GameEvent::HIDE_BOX);
}

void BoxBase::show(bool, std::function<void()> callBack) {
  showCallBack_ = std::move(callBack);
  // Stays off until BoxBase::onShow() runs, so an override that delays the base call keeps the box
  // unclickable meanwhile.
  setMouseEnabled(false);
  setMouseChildren(false);
  onShow();
}

void BoxBase::hide(bool, std::function<void()> callBack) {
  hideCallBack_ = std::move(callBack);
  setMouseEnabled(false);
  setMouseChildren(false);
  onHide();
}

void BoxBase::onShow() {
  setMouseEnabled(true);
  setMouseChildren(true);
  setScaleX(1);
  setScaleY(1);
  if (showCallBack_) {
    // A copy is run, so a callback that calls show() again cannot replace the function being
    // executed.
    auto cb = showCallBack_;
    cb();
  }
}

void BoxBase::onHide() {
  if (hideCallBack_) {
    // The callback may drop the last outside reference to the box.
    rt::Ref<BoxBase> keep(this);
    auto cb = hideCallBack_;
    cb();
  }
}

}  // namespace framework::display::box
