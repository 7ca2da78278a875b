/*
 * Connects the cover's start button to the game's difficulty choice, which the configuration opens
 * either as a box over the cover or as a scene replacing it. The configuration is held by
 * reference and must outlive the cover.
 */
#include "games/arithcover/SceneCover.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"

namespace games::arithcover {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::manager::GameController;
using framework::manager::GameManager;

void SceneCover::build() {
  UISceneBase::build();
  start_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("start_btn")));
  addListener(start_btn, rt::MouseEvent::CLICK, &SceneCover::onStart);
}

void SceneCover::onStart(rt::MouseEvent&) {
  GameManager::I()->startBoxSound("click");
  // A scene in place of the cover destroys the cover: nothing of it is used after.
  const CoverConfig& c = config;
  if (c.choice == CoverConfig::Choice::Box) GameController::I()->showBox(c.difficult);
  else GameController::I()->showScene(c.difficult);
}

void SceneCover::destory() {
  // Lets the teardown run once; the button goes before the base class part.
  if (destored) return;
  start_btn->destory();
  UISceneBase::destory();
}

}  // namespace games::arithcover
