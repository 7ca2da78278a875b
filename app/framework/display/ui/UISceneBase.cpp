#include "framework/display/ui/UISceneBase.h"

#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "kva/KvaGameEvent.h"

namespace framework::display::ui {

void UISceneBase::build() {
  UIGameBase::build();
  manager::GameManager::I()->canClick = true;
  addListeners();
}

void UISceneBase::addListeners() {
  addListener(event::GameEvent::PAUSE_GAME, &UISceneBase::onPause);
  addListener(event::GameEvent::RESUME_GAME, &UISceneBase::onResume);
  stage_ = vo::AppVO::STAGE;
  if (rt::Stage* s = stage_.get()) {
    s->addEventListener(kva::KvaGameEvent::ACTIVATE, this, &UISceneBase::onActivate);
    s->addEventListener(kva::KvaGameEvent::DEACTIVATE, this, &UISceneBase::onDeactivate);
  }
}

void UISceneBase::removeListeners() {
  removeListener(event::GameEvent::PAUSE_GAME, &UISceneBase::onPause);
  removeListener(event::GameEvent::RESUME_GAME, &UISceneBase::onResume);
  if (rt::Stage* s = stage_.get()) {
    s->removeEventListener(kva::KvaGameEvent::ACTIVATE, this, &UISceneBase::onActivate);
    s->removeEventListener(kva::KvaGameEvent::DEACTIVATE, this, &UISceneBase::onDeactivate);
  }
}

void UISceneBase::activateGame() { manager::GameManager::I()->setAllVolume(1); }
void UISceneBase::deactivateGame() { manager::GameManager::I()->setAllVolume(0); }

void UISceneBase::destory() {
  if (destored) return;
  removeListeners();
  UIGameBase::destory();
}

}  // namespace framework::display::ui
