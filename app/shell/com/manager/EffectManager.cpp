/*
 * Turns SHOW_EFFECT events into effects on a display container. The constructor subscribes and the
 * destructor unsubscribes, so requests are answered only while the singleton exists; I() must have
 * been called before the first one is sent. Both layers are weak references set from outside, and
 * a request with neither its own container nor a live shared one is dropped.
 */
#include "shell/com/manager/EffectManager.h"

#include <memory>

#include "rt/core/Singletons.h"
#include "shell/com/display/effect/AEffect.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/event/vo/ShowEffectEventVO.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"
#include "shell/qrm/myTools/ui/DrawShape.h"

namespace shell::com::manager {

using event::MyEvent;
using event::MyEventDispatcher;
using mobileTool::vo::AppVO;
using qrm::myTools::pools::EmptySprite;
using qrm::myTools::pools::ObjectPool;

namespace {
std::unique_ptr<EffectManager>& slot() {
  static std::unique_ptr<EffectManager> s;
  return s;
}
}  // namespace

EffectManager& EffectManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<EffectManager>(new EffectManager()); }, &EffectManager::destory, 0);
}

// Looks at the slot directly, because asking through I() would create the manager.
bool EffectManager::exists() { return slot() != nullptr; }
void EffectManager::destory() { slot().reset(); }

EffectManager::EffectManager() {
  MyEventDispatcher::I().addEventListener(MyEvent::SHOW_EFFECT, this, &EffectManager::onShowEffect);
}

EffectManager::~EffectManager() {
  MyEventDispatcher::I().removeEventListener(MyEvent::SHOW_EFFECT, this, &EffectManager::onShowEffect);
}

void EffectManager::onShowEffect(MyEvent& e) {
  auto* vo = e.data.as<event::vo::ShowEffectEventVO>();
  if (!vo || !vo->effectClass) return;
  // The container named in the event wins over the shared effect layer.
  rt::DisplayObjectContainer* target = vo->container ? vo->container.get() : container.get();
  if (!target) return;
  // A class that is not an AEffect casts to null, and the request then shows nothing.
  auto effect = rt::cast<display::effect::AEffect>(ObjectPool::getObject(*vo->effectClass));
  if (!effect) return;
  // Without a point the effect goes to the pointer position, read in the target's own coordinates
  // because the effect becomes its child.
  rt::Point p = vo->point ? *vo->point : rt::Point{target->mouseX(), target->mouseY()};
  effect->setPoint(p.x, p.y);
  if (vo->black) {
    auto shade = ObjectPool::get<EmptySprite>();
    qrm::myTools::ui::DrawShape::drawRectangle(shade->graphics(), 0, 0, AppVO::STAGE_WIDTH, AppVO::STAGE_HEIGHT, 0,
                                               0x000000);
    if (auto* b = blackLayer.get()) b->addChild(shade);
    // The effect receives its shade even when no black layer is there to show it.
    effect->black = shade;
  }
  // Data is handed over before startEffect(), so the effect can use it from its start.
  if (!vo->data.isNone()) effect->setData(vo->data);
  effect->startEffect(vo->effectType);
  target->addChild(effect);
}

}  // namespace shell::com::manager
