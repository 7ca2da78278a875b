/*
 * Shows the cover and waits for its start button, whose click plays a sound and moves on to
 * SceneDifficult; the button is made after the base build and torn down before the base.
 */
#include "games/quillop/scene/SceneCover.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/quillop/scene/SceneDifficult.h"

namespace games::quillop::scene {

using framework::display::ui::Skin;

void SceneCover::build() {
  UISceneBase::build();
  start_btn = framework::utils::create<framework::display::ui::UIButton>(Skin(child<rt::DisplayObject>("start_btn")));
  addListener(start_btn, rt::MouseEvent::CLICK, &SceneCover::onStart);
}

void SceneCover::onStart(rt::MouseEvent&) {
  framework::manager::GameManager::I()->startBoxSound("click");
  framework::manager::GameController::I()->showScene<SceneDifficult>();
}

void SceneCover::destory() {
  // A second call stops here, so the button is torn down once.
  if (destored) return;
  start_btn->destory();
  UISceneBase::destory();
}

}  // namespace games::quillop::scene
