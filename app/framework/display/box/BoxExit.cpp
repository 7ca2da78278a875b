/*
 * Asks whether to leave the game and carries out the answer. Either button plays a sound and sends
 * HIDE_BOX; yes attaches exitStep() to it and follows with PAUSE_GAME, while no follows with
 * RESUME_GAME. The stage itself is told of the opening and of the confirmed exit by separate
 * events.
 */
#include "framework/display/box/BoxExit.h"

#include "framework/event/vo/HideBoxVO.h"
#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "kva/IKvaGame.h"

namespace framework::display::box {

using event::GameEvent;
using event::GameEventDispatcher;
using vo::AppVO;

void BoxExit::build() {
  BoxBase::build();
  yes_btn = child<rt::MovieClip>("yes_btn");
  no_btn = child<rt::MovieClip>("no_btn");
  addListener(yes_btn, rt::MouseEvent::CLICK, &BoxExit::onYes);
  addListener(no_btn, rt::MouseEvent::CLICK, &BoxExit::onNo);
}

void BoxExit::show(bool useTween, std::function<void()> callBack) {
  BoxBase::show(useTween, std::move(callBack));
  // BoxBase::show() has already run the callback by now, unless onShow() is overridden to wait.
  if (rt::Ref<rt::Stage> stage = AppVO::STAGE.lock())
    stage->dispatchEvent(rt::make<GameEvent>(GameEvent::ACTIVE_PAUSE));
}

void BoxExit::exitStep() {
  if (AppVO::LOADED()) {
    AppVO::exitGame();
  } else if (rt::Ref<rt::DisplayObjectContainer> root = AppVO::ROOT.lock()) {
    // A root that is not an IKvaGame gives null here, and nothing is destroyed.
    if (auto* game = dynamic_cast<kva::IKvaGame*>(root.get())) game->destroy();
  }
}

void BoxExit::onYes(rt::MouseEvent&) {
  manager::GameManager::I()->startBoxSound("click2");
  // Everything after the hide may run on a torn-down game: keep only the stage.
  rt::Ref<rt::Stage> stage = AppVO::STAGE.lock();
  // exitStep() is static, so it needs no living box when it is run.
  GameEventDispatcher::send(GameEvent::HIDE_BOX, rt::make<event::vo::HideBoxVO>(true, &BoxExit::exitStep));
  GameEventDispatcher::send(GameEvent::PAUSE_GAME);
  if (stage) stage->dispatchEvent(rt::make<GameEvent>(GameEvent::ACTIVE_CLOSE));
}

void BoxExit::onNo(rt::MouseEvent&) {
  manager::GameManager::I()->startBoxSound("click2");
  GameEventDispatcher::send(GameEvent::HIDE_BOX, rt::make<event::vo::HideBoxVO>(true));
  GameEventDispatcher::send(GameEvent::RESUME_GAME);
}

}  // namespace framework::display::box
