/*
 * Wires the skin's yes_btn to a handler that plays the click sound, dispatches HIDE_BOX and then
 * has GameController show the cover scene.
 */
#include "games/hoddrim/box/BoxQuitGame.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/hoddrim/scene/SceneCover.h"

namespace games::hoddrim::box {

void BoxQuitGame::build() {
  BoxBase::build();
  yes_btn = child<rt::MovieClip>("yes_btn");
  yes_btn->setMouseChildren(false);
  addListener(yes_btn, rt::MouseEvent::CLICK, &BoxQuitGame::onYes);
}

void BoxQuitGame::onYes(rt::MouseEvent&) {
  // Keeps the box alive to the end of the handler, even if a HIDE_BOX listener drops its last
  // other reference.
  rt::Ref<BoxQuitGame> keep(this);
  framework::manager::GameManager::I()->startBoxSound("click");
  dispatch(framework::event::GameEvent::HIDE_BOX);
  framework::manager::GameController::I()->showScene<scene::SceneCover>();
}

}  // namespace games::hoddrim::box
