/*
 * Gives scenes a common start and end and links the sound to the stage: deactivation sets all
 * volume to 0 and activation sets it to 1, whatever it was before. Pause and resume do nothing
 * until a scene overrides them.
 */
#include "framework/display/ui/UISceneBase.h"

#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "kva/KvaGameEvent.h"

namespace framework::display::ui {

void UISceneBase::build() {
  UIGameBase::build();
  // Set for each new scene, so a gate closed during the previous one does not carry over.
  manager::GameManager::I()->canClick = true;
  addListeners();
}

void UISceneBase::addListeners() {
  addListener(event::GameEvent::PAUSE_GAME, &UISceneBase::onPause);
  addListener(event::GameEvent::RESUME_GAME, &UISceneBase::onResume);
  rt::Stage* s = vo::AppVO::STAGE.get();
  addListener(s, kva::KvaGameEvent::ACTIVATE, &UISceneBase::onActivate);
  addListener(s, kva::KvaGameEvent::DEACTIVATE, &UISceneBase::onDeactivate);
}

// Every listener the scene registered, in addListeners or anywhere else.
void UISceneBase::removeListeners() { removeAllListeners(); }

void UISceneBase::activateGame() { manager::GameManager::I()->setAllVolume(1); }
void UISceneBase::deactivateGame() { manager::GameManager::I()->setAllVolume(0); }

void UISceneBase::destory() {
  if (destored) return;
  // Runs while destored is still false, so an override of removeListeners() acts before the base
  // teardown.
  removeListeners();
  UIGameBase::destory();
}

}  // namespace framework::display::ui
