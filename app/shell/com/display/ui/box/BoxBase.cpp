/*
 * Handles the closing of pop-up boxes: the close button leads through close to dispose, which
 * gives up the shade and returns the box to the box manager's cache.
 */
#include "shell/com/display/ui/box/BoxBase.h"

#include "rt/events/MouseEvent.h"
#include "shell/com/manager/BoxManager.h"

namespace shell::com::display::ui::box {

BoxBase::BoxBase(rt::Ref<rt::DisplayObject> skin, bool replace) : UIBase(std::move(skin), replace) {
  close_btn = wrap<qrm::myTools::ui::TouchScreenButton>("close_btn");
  if (close_btn) close_btn->addEventListener(rt::MouseEvent::CLICK, this, &BoxBase::onClose);
}

void BoxBase::onClose(rt::Event&) { close(); }

void BoxBase::reset() {
  setScaleX(1);
  setScaleY(1);
}

void BoxBase::showBoxEffect(bool) { reset(); }

void BoxBase::close(bool) { dispose(); }

void BoxBase::releaseBlack() {
  // Emptying the member first makes a repeated call find nothing to dispose.
  rt::Ref<qrm::myTools::pools::EmptySprite> b = std::move(black);
  black.reset();
  if (b) b->dispose();
}

void BoxBase::dispose() {
  rt::Ref<BoxBase> self(this);
  releaseBlack();
  if (parent()) parent()->removeChild(this);
  manager::BoxManager::I().oc.disposeObject(this);
  // Sent last, so listeners find the box already off the display and without its shade; self keeps
  // it alive until they have run.
  dispatchEvent(rt::make<rt::Event>(CLOSE_BOX));
}

void BoxBase::destory() {
  if (destroyed()) return;
  releaseBlack();
  if (close_btn) close_btn->removeEventListener(rt::MouseEvent::CLICK, this, &BoxBase::onClose);
  UIBase::destory();
}

}  // namespace shell::com::display::ui::box
