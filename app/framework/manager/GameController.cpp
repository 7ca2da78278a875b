/*
 * Wraps each request in a value object and sends it on the game bus, where the managers listen. It
 * holds no state of its own, so destory() just empties the slot. Sending creates no bus and no
 * manager: a request made before the matching manager exists is lost. Sounds go straight to
 * GameManager, and score flights are taken from the pool and started here without the bus.
 */
#include "framework/manager/GameController.h"

#include <memory>

#include "framework/display/box/BoxExit.h"
#include "framework/display/effect/EffectRight.h"
#include "framework/display/effect/EffectWrong.h"
#include "framework/display/effect/FlyScore.h"
#include "framework/event/GameEventDispatcher.h"
#include "framework/event/vo/ReadyStartVO.h"
#include "framework/event/vo/ShowBoxVO.h"
#include "framework/event/vo/ShowEffectVO.h"
#include "framework/event/vo/ShowLoadingVO.h"
#include "framework/event/vo/ShowSceneVO.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/GameObjectPool.h"
#include "framework/vo/AppVO.h"
#include "rt/core/Singletons.h"

namespace framework::manager {

using event::GameEvent;
using event::GameEventDispatcher;
namespace evo = event::vo;

namespace {
rt::Ref<GameController>& slot() {
  static auto* s = new rt::Ref<GameController>();
  return *s;
}
}  // namespace

rt::Ref<GameController> GameController::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<GameController>(); }, &GameController::destory);
}

void GameController::destory() { slot().reset(); }

void GameController::showLoading(double bytesLoaded, double bytesTotal) {
  // Packed as a two-item list, loaded first: showLoading(30, 120) sends [30, 120]. Calling it
  // again updates the indicator that is already up.
  GameEventDispatcher::send(GameEvent::SHOW_LOADING,
                            rt::make<evo::ShowLoadingVO>(rt::Value::list({bytesLoaded, bytesTotal})));
}

void GameController::hideLoading() { GameEventDispatcher::send(GameEvent::HIDE_LOADING); }

void GameController::showScene(const utils::ClassRef& uiClass, const rt::Value& data) {
  GameEventDispatcher::send(GameEvent::CHANGE_SCENE, rt::make<evo::ShowSceneVO>(uiClass, data));
}

void GameController::showBox(const utils::ClassRef& boxClass, const rt::Value& data) {
  // Without a position the box opens at the stage centre, with its tween on and no callback.
  GameEventDispatcher::send(GameEvent::SHOW_BOX, rt::make<evo::ShowBoxVO>(boxClass, std::nullopt, true, data));
}

void GameController::showBoxExit() {
  // Listeners run inside send() and may end the game, which empties the slot; this reference keeps
  // the controller alive to the end of the method.
  rt::Ref<GameController> keep(this);
  GameManager::I()->startBoxSound("click2");
  GameEventDispatcher::send(GameEvent::SHOW_BOX, rt::make<evo::ShowBoxVO>(utils::classOf<display::box::BoxExit>()));
  // Sent after the box request, so the exit box has been opened by the time listeners hear the
  // pause.
  GameEventDispatcher::send(GameEvent::PAUSE_GAME);
}

void GameController::readyStart(std::function<void()> callback) {
  GameEventDispatcher::send(GameEvent::READY_START, rt::make<evo::ReadyStartVO>(std::move(callback)));
}

void GameController::showEffect(const utils::ClassRef& effectName, std::optional<rt::Point> position,
                                const rt::Value& data, int type, std::function<void()> callBack) {
  GameEventDispatcher::send(GameEvent::SHOW_EFFECT,
                            rt::make<evo::ShowEffectVO>(effectName, position, data, type, std::move(callBack)));
}

void GameController::showRightWrong(bool isRight, std::optional<rt::Point> position, bool onlySound) {
  if (!onlySound) {
    if (isRight) showEffect(utils::classOf<display::effect::EffectRight>(), position);
    else showEffect(utils::classOf<display::effect::EffectWrong>(), position);
  }
  // The sound plays in either mode; onlySound leaves out just the visual effect. A right answer
  // asks for "right", which startBoxSound turns into "sound_b_right".
  GameManager::I()->startBoxSound(isRight ? "right" : "wrong");
}

void GameController::showScoreEffect(rt::DisplayObjectContainer* container, int v, std::optional<rt::Point> position,
                                     double upY, bool hideSign) {
  // The caller chooses the container, so the flight can sit in any layer rather than the effect
  // layer. With a null container it still runs but is not added to the stage.
  auto fly = utils::GameObjectPool::getObject<display::effect::FlyScore>();
  fly->setData(rt::Value(v));
  // Done after the value is set and before run(), so the flight starts with its sign already
  // hidden.
  if (hideSign) fly->hideSign();
  fly->run(position ? *position : vo::AppVO::CENTER_POINT(), upY);
  if (container) container->addChild(fly->content);
}

}  // namespace framework::manager
