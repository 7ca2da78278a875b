/*
 * Shows a single loading indicator over a dim while the bus asks for it. The first request takes
 * an indicator from the pool and places it; later ones only change its data, until a hide request
 * or teardown gives it up through releaseIndicator().
 */
#include "framework/manager/LoadingManager.h"

#include <memory>

#include "framework/event/GameEventDispatcher.h"
#include "framework/event/vo/ShowLoadingVO.h"
#include "framework/utils/DrawShape.h"
#include "framework/utils/GameObjectPool.h"
#include "framework/vo/AppVO.h"
#include "rt/core/Singletons.h"

namespace framework::manager {

using event::GameEvent;

namespace {
rt::Ref<LoadingManager>& slot() {
  static auto* s = new rt::Ref<LoadingManager>();
  return *s;
}
}  // namespace

LoadingManager::LoadingManager() {
  auto bus = event::GameEventDispatcher::I();
  bus->addEventListener(GameEvent::SHOW_LOADING, this, &LoadingManager::onShow);
  bus->addEventListener(GameEvent::HIDE_LOADING, this, &LoadingManager::onHide);
}

rt::Ref<LoadingManager> LoadingManager::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<LoadingManager>(); }, &LoadingManager::destory);
}

void LoadingManager::destory() {
  rt::Ref<LoadingManager> m = std::move(slot());
  slot().reset();
  if (m) m->teardown();
}

void LoadingManager::onShow(GameEvent& e) {
  rt::Ref<LoadingManager> self(this);
  auto* vo = e.data.as<event::vo::ShowLoadingVO>();
  rt::Value data = vo ? vo->data : rt::Value();
  if (loading_) {
    // Position is ignored here: the indicator stays where the first request put it. Two requests
    // with [10, 100] and [20, 100] leave one indicator showing the second.
    loading_->setData(data);
    return;
  }
  loading_ = utils::GameObjectPool::getObject<display::loading::Loading>();
  loading_->setPosition(vo && vo->position ? *vo->position : vo::AppVO::CENTER_POINT());
  // A fresh indicator gets data only when some was sent, whereas the update path above passes on
  // even an unset value.
  if (data.isSet()) loading_->setData(data);
  if (container) container->addChild(loading_->content);
  // Drawn at stage size once, then reused, because hiding detaches the shape without dropping it.
  if (!dim_) {
    dim_ = rt::make<rt::Shape>();
    utils::DrawShape::drawRectangle(dim_->graphics(), 0, 0, vo::AppVO::STAGE_WIDTH, vo::AppVO::STAGE_HEIGHT, 0.2, 0);
  }
  if (blackLayer) blackLayer->addChild(dim_);
}

void LoadingManager::releaseIndicator() {
  if (loading_) {
    // Moved out before dispose(), so the manager no longer owns the indicator while that runs.
    rt::Ref<display::loading::Loading> l = std::move(loading_);
    l->dispose();
  }
  if (dim_ && dim_->parent()) dim_->parent()->removeChild(dim_.get());
}

void LoadingManager::onHide(GameEvent&) {
  rt::Ref<LoadingManager> self(this);
  // Harmless when nothing is showing, as both steps check for null; a repeated hide request does
  // nothing.
  releaseIndicator();
}

void LoadingManager::teardown() {
  if (auto* bus = event::GameEventDispatcher::peek()) {
    bus->removeEventListener(GameEvent::SHOW_LOADING, this, &LoadingManager::onShow);
    bus->removeEventListener(GameEvent::HIDE_LOADING, this, &LoadingManager::onHide);
  }
  // Done before the layers are dropped, and shared with onHide so both ways of ending detach the
  // dim.
  releaseIndicator();
  container.reset();
  blackLayer.reset();
}

}  // namespace framework::manager
