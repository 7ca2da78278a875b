/*
 * Gives the help page its back button, whose click plays the click sound and shows the cover;
 * build has to run before destory, which uses the button unchecked.
 */
#include "games/hoddrim/scene/SceneHelp.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/hoddrim/scene/SceneCover.h"

namespace games::hoddrim::scene {

void SceneHelp::build() {
  UISceneBase::build();
  back_btn = framework::utils::create<framework::display::ui::UIButton>(
      framework::display::ui::Skin(child<rt::DisplayObject>("back_btn")));
  addListener(back_btn, rt::MouseEvent::CLICK, &SceneHelp::onBack);
}

void SceneHelp::onBack(rt::MouseEvent&) {
  framework::manager::GameManager::I()->startBoxSound("click");
  framework::manager::GameController::I()->showScene<SceneCover>();
}

void SceneHelp::destory() {
  // Keeps a repeated call from tearing down back_btn again.
  if (destored) return;
  back_btn->destory();
  UISceneBase::destory();
}

}  // namespace games::hoddrim::scene
