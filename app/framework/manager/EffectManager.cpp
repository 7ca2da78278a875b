/*
 * Turns each effect request on the bus into a pooled effect that is placed, given its data and
 * started. The manager keeps no list of running effects, so tearing it down removes the listener
 * and drops the layer but does not stop them.
 */
#include "framework/manager/EffectManager.h"

#include <memory>

#include "framework/display/effect/EffectBase.h"
#include "framework/event/GameEventDispatcher.h"
#include "framework/event/vo/ShowEffectVO.h"
#include "framework/utils/GameObjectPool.h"
#include "framework/vo/AppVO.h"
#include "rt/core/Singletons.h"

namespace framework::manager {

using event::GameEvent;

namespace {
rt::Ref<EffectManager>& slot() {
  static auto* s = new rt::Ref<EffectManager>();
  return *s;
}
}  // namespace

EffectManager::EffectManager() {
  event::GameEventDispatcher::I()->addEventListener(GameEvent::SHOW_EFFECT, this, &EffectManager::onShowEffect);
}

rt::Ref<EffectManager> EffectManager::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<EffectManager>(); }, &EffectManager::destory);
}

void EffectManager::destory() {
  rt::Ref<EffectManager> m = std::move(slot());
  slot().reset();
  if (m) m->teardown();
}

void EffectManager::onShowEffect(GameEvent& e) {
  // Keeps the manager alive if the effect's callback destroys it during startEffect().
  rt::Ref<EffectManager> self(this);
  auto* vo = e.data.as<event::vo::ShowEffectVO>();
  if (!vo) return;
  rt::Point p = vo->position ? *vo->position : vo::AppVO::CENTER_POINT();
  auto effect = rt::cast<display::effect::EffectBase>(utils::GameObjectPool::getObject(vo->effectName));
  // A class that is not an EffectBase ends the request here, and its callBack is not run.
  if (!effect) return;
  effect->setPosition(p);
  if (vo->data.isSet()) effect->setData(vo->data);
  effect->startEffect(vo->type, vo->callBack);
  // The effect may already have ended inside startEffect(), and its content must then stay off the
  // stage. Teardown in that call also leaves container null.
  if (container && !effect->isDestored()) container->addChild(effect->content);
}

void EffectManager::teardown() {
  if (auto* bus = event::GameEventDispatcher::peek())
    bus->removeEventListener(GameEvent::SHOW_EFFECT, this, &EffectManager::onShowEffect);
  container.reset();
}

}  // namespace framework::manager
