/*
 * Reacts to three bus events: one opens a box, one hides it, one runs the count-in overlay.
 * Listeners are added in the constructor, so nothing happens until I() has been called once.
 * Hiding has two stages: onHideBox starts it, and endOfHide, called back by the box, runs the
 * request's callback and then destroys the box and detaches the dim. Outside code can run inside
 * many of these calls, so handlers hold a reference to the manager and check down_ again
 * afterwards.
 */
#include "framework/manager/BoxManager.h"

#include <memory>

#include "framework/event/GameEventDispatcher.h"
#include "framework/event/vo/ShowBoxVO.h"
#include "framework/utils/DrawShape.h"
#include "framework/utils/GameObjectPool.h"
#include "framework/vo/AppVO.h"
#include "rt/core/Singletons.h"

namespace framework::manager {

using event::GameEvent;

namespace {
rt::Ref<BoxManager>& slot() {
  static auto* s = new rt::Ref<BoxManager>();
  return *s;
}
}  // namespace

BoxManager::BoxManager() {
  auto bus = event::GameEventDispatcher::I();
  bus->addEventListener(GameEvent::SHOW_BOX, this, &BoxManager::onShowBox);
  bus->addEventListener(GameEvent::HIDE_BOX, this, &BoxManager::onHideBox);
  bus->addEventListener(GameEvent::READY_START, this, &BoxManager::onReadyStart);
}

rt::Ref<BoxManager> BoxManager::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<BoxManager>(); }, &BoxManager::destory);
}

void BoxManager::destory() {
  rt::Ref<BoxManager> m = std::move(slot());
  slot().reset();
  if (m) m->teardown();
}

void BoxManager::onShowBox(GameEvent& e) {
  rt::Ref<BoxManager> self(this);
  auto* vo = e.data.as<event::vo::ShowBoxVO>();
  if (!vo || down_) return;
  if (box_) {
    // Replaced: its hide callback never runs and the dim stays.
    rt::Ref<display::box::BoxBase> old = std::move(box_);
    old->destory();
  }
  auto box = rt::cast<display::box::BoxBase>(vo->boxName.newInstance());
  // Creating the box runs its own code, which may tear this manager down, so down_ is checked a
  // second time. A class that is not a BoxBase ends here too, with the previous box already gone.
  if (!box || down_) return;
  box_ = box;
  box->setPosition(vo->position ? *vo->position : vo::AppVO::CENTER_POINT());
  if (vo->data.isSet()) box->setData(vo->data);
  box->show(vo->useTween, vo->callBack);
  // show() may call out before it returns. If that replaced the box or ended the manager, this box
  // must not be put on the stage.
  if (down_ || box_ != box) return;
  if (container) container->addChild(box->content);
  // The shape is drawn once and reused for later boxes; removeDim() only detaches it.
  if (!dim_) {
    dim_ = rt::make<rt::Shape>();
    utils::DrawShape::drawRectangle(dim_->graphics(), 0, 0, vo::AppVO::STAGE_WIDTH, vo::AppVO::STAGE_HEIGHT, 0.2, 0);
  }
  if (blackLayer) blackLayer->addChild(dim_);
}

void BoxManager::onHideBox(GameEvent& e) {
  rt::Ref<BoxManager> self(this);
  if (down_) return;
  hideVO_ = rt::Ref<event::vo::HideBoxVO>(e.data.as<event::vo::HideBoxVO>());
  if (!box_) return;
  rt::Ref<display::box::BoxBase> box = box_;
  // A weak reference, so a hide still in progress does not keep the manager alive; once the
  // manager is gone the callback does nothing.
  rt::Weak<BoxManager> weak(this);
  box->hide(hideVO_ ? hideVO_->useTween : false, [weak] {
    if (rt::Ref<BoxManager> m = weak.lock()) m->endOfHide();
  });
}

void BoxManager::endOfHide() {
  rt::Ref<BoxManager> self(this);
  if (hideVO_ && hideVO_->callBack) {
    // Copied because the callback may cause hideVO_ to be reset or replaced, which could destroy
    // the function while it runs.
    auto cb = hideVO_->callBack;
    // May tear down the whole game, this manager included.
    cb();
  }
  if (down_) return;
  hideVO_.reset();
  if (box_) {
    rt::Ref<display::box::BoxBase> old = std::move(box_);
    old->destory();
  }
  removeDim();
}

void BoxManager::onReadyStart(GameEvent& e) {
  rt::Ref<BoxManager> self(this);
  if (down_) return;
  if (ready_) {
    rt::Ref<display::ui::ReadyStart> old = std::move(ready_);
    old->dispose();
  }
  readyVO_ = rt::Ref<event::vo::ReadyStartVO>(e.data.as<event::vo::ReadyStartVO>());
  auto ready = utils::GameObjectPool::getObject<display::ui::ReadyStart>();
  ready_ = ready;
  ready->setPosition(vo::AppVO::CENTER_POINT());
  rt::Weak<BoxManager> weak(this);
  rt::Weak<display::ui::ReadyStart> which(ready);
  ready->show([weak, which] {
    rt::Ref<BoxManager> m = weak.lock();
    // Only the current overlay may end the count-in. If overlay A was replaced by B, a late
    // callback from A finds B in ready_ and is ignored.
    if (m && m->ready_ == which.get()) m->endOfReady();
  });
  if (container) container->addChild(ready->content);
}

void BoxManager::endOfReady() {
  rt::Ref<BoxManager> self(this);
  // The state is cleared before the callback runs, so a callback that starts another count-in does
  // not have its new state wiped here.
  rt::Ref<event::vo::ReadyStartVO> vo = std::move(readyVO_);
  readyVO_.reset();
  ready_.reset();  // it has gone back to its pool already
  if (vo && vo->callback) vo->callback();
}

void BoxManager::removeDim() {
  if (dim_ && dim_->parent()) dim_->parent()->removeChild(dim_.get());
}

void BoxManager::teardown() {
  // Set before anything is released, so an event raised by a dying box or overlay is ignored by
  // the handlers.
  down_ = true;
  if (auto* bus = event::GameEventDispatcher::peek()) {
    bus->removeEventListener(GameEvent::SHOW_BOX, this, &BoxManager::onShowBox);
    bus->removeEventListener(GameEvent::HIDE_BOX, this, &BoxManager::onHideBox);
    bus->removeEventListener(GameEvent::READY_START, this, &BoxManager::onReadyStart);
  }
  if (ready_) {
    rt::Ref<display::ui::ReadyStart> r = std::move(ready_);
    r->dispose();
  }
  readyVO_.reset();
  hideVO_.reset();
  if (box_) {
    rt::Ref<display::box::BoxBase> b = std::move(box_);
    b->destory();
  }
  removeDim();
  container.reset();
  blackLayer.reset();
}

}  // namespace framework::manager
