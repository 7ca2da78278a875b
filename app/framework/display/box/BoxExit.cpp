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
  yes_btn = rt::Ref<rt::MovieClip>(getClipByName("yes_btn"));
  no_btn = rt::Ref<rt::MovieClip>(getClipByName("no_btn"));
  if (yes_btn) yes_btn->addEventListener(rt::MouseEvent::CLICK, this, &BoxExit::onYes);
  if (no_btn) no_btn->addEventListener(rt::MouseEvent::CLICK, this, &BoxExit::onNo);
}

void BoxExit::show(bool useTween, std::function<void()> callBack) {
  BoxBase::show(useTween, std::move(callBack));
  if (rt::Ref<rt::Stage> stage = AppVO::STAGE.lock()) stage->dispatchEvent(rt::make<GameEvent>(GameEvent::ACTIVE_PAUSE));
}

void BoxExit::exitStep() {
  if (AppVO::LOADED()) {
    AppVO::exitGame();
  } else if (rt::Ref<rt::DisplayObjectContainer> root = AppVO::ROOT.lock()) {
    if (auto* game = dynamic_cast<kva::IKvaGame*>(root.get())) game->destroy();
  }
}

void BoxExit::onYes(rt::MouseEvent&) {
  manager::GameManager::I()->startBoxSound("click2");
  // Everything after the hide may run on a torn-down game: keep only the stage.
  rt::Ref<rt::Stage> stage = AppVO::STAGE.lock();
  GameEventDispatcher::send(GameEvent::HIDE_BOX, rt::make<event::vo::HideBoxVO>(true, &BoxExit::exitStep));
  GameEventDispatcher::send(GameEvent::PAUSE_GAME);
  if (stage) stage->dispatchEvent(rt::make<GameEvent>(GameEvent::ACTIVE_CLOSE));
}

void BoxExit::onNo(rt::MouseEvent&) {
  manager::GameManager::I()->startBoxSound("click2");
  GameEventDispatcher::send(GameEvent::HIDE_BOX, rt::make<event::vo::HideBoxVO>(true));
  GameEventDispatcher::send(GameEvent::RESUME_GAME);
}

void BoxExit::destory() {
  if (destored) return;
  if (yes_btn) yes_btn->removeEventListener(rt::MouseEvent::CLICK, this, &BoxExit::onYes);
  if (no_btn) no_btn->removeEventListener(rt::MouseEvent::CLICK, this, &BoxExit::onNo);
  BoxBase::destory();
}

}  // namespace framework::display::box
