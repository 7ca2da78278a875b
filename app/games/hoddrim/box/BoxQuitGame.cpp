#include "games/hoddrim/box/BoxQuitGame.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/hoddrim/scene/SceneCover.h"

namespace games::hoddrim::box {

void BoxQuitGame::build() {
  BoxBase::build();
  yes_btn = getClipByName("yes_btn");
  if (yes_btn) {
    yes_btn->setMouseChildren(false);
    yes_btn->addEventListener(rt::MouseEvent::CLICK, this, &BoxQuitGame::onYes);
  }
}

void BoxQuitGame::onYes(rt::MouseEvent&) {
  rt::Ref<BoxQuitGame> keep(this);
  framework::manager::GameManager::I()->startBoxSound("click");
  dispatch(framework::event::GameEvent::HIDE_BOX);
  framework::manager::GameController::I()->showScene<scene::SceneCover>();
}

void BoxQuitGame::destory() {
  if (destored) return;
  if (yes_btn) yes_btn->removeEventListener(rt::MouseEvent::CLICK, this, &BoxQuitGame::onYes);
  BoxBase::destory();
}

}  // namespace games::hoddrim::box
