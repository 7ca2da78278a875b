/*
 * Wraps the clip back_btn as a button whose click plays a sound and opens the cover. The button is
 * made after the base has built the scene and destroyed before the base is torn down.
 */
#include "games/skarnow/SceneHelp.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/skarnow/SceneCover.h"

namespace games::skarnow {

using framework::display::ui::Skin;

void SceneHelp::build() {
  UISceneBase::build();
  back_btn = framework::utils::create<framework::display::ui::UIButton>(Skin(child<rt::DisplayObject>("back_btn")));
  addListener(back_btn, rt::MouseEvent::CLICK, &SceneHelp::onBack);
}

void SceneHelp::onBack(rt::MouseEvent&) {
  framework::manager::GameManager::I()->startBoxSound("click");
  framework::manager::GameController::I()->showScene<SceneCover>();
}

void SceneHelp::destory() {
  if (destored) return;
  back_btn->destory();
  UISceneBase::destory();
}

}  // namespace games::skarnow
