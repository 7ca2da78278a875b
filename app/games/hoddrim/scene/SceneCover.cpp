#include "games/hoddrim/scene/SceneCover.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/hoddrim/scene/SceneHelp.h"
#include "games/hoddrim/scene/SceneSelectPlayer.h"

namespace games::hoddrim::scene {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;

void SceneCover::build() {
  UISceneBase::build();
  start_btn = framework::utils::create<UIButton>(Skin(getChildByName("start_btn")));
  help_btn = framework::utils::create<UIButton>(Skin(getChildByName("help_btn")));
  start_btn->content->addEventListener(rt::MouseEvent::CLICK, this, &SceneCover::onStart);
  help_btn->content->addEventListener(rt::MouseEvent::CLICK, this, &SceneCover::onHelp);
}

void SceneCover::onStart(rt::MouseEvent&) {
  framework::manager::GameManager::I()->startBoxSound("click");
  framework::manager::GameController::I()->showScene<SceneSelectPlayer>();
}

void SceneCover::onHelp(rt::MouseEvent&) {
  framework::manager::GameManager::I()->startBoxSound("click");
  framework::manager::GameController::I()->showScene<SceneHelp>();
}

void SceneCover::destory() {
  if (destored) return;
  start_btn->content->removeEventListener(rt::MouseEvent::CLICK, this, &SceneCover::onStart);
  help_btn->content->removeEventListener(rt::MouseEvent::CLICK, this, &SceneCover::onHelp);
  start_btn->destory();
  help_btn->destory();
  UISceneBase::destory();
}

}  // namespace games::hoddrim::scene
