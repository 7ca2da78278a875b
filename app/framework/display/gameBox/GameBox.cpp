/*
 * Wraps the skin's back button in a BoxButton and opens the exit box on its click, as long as
 * GameManager's canClick is set.
 */
#include "framework/display/gameBox/GameBox.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"

namespace framework::display::gameBox {

void GameBox::build() {
  UIGameBase::build();
  back_btn = utils::create<BoxButton>(ui::Skin(child<rt::DisplayObject>("back_btn")));
  addListener(back_btn, rt::MouseEvent::CLICK, &GameBox::onBack);
}

void GameBox::onBack(rt::MouseEvent&) {
  if (!manager::GameManager::I()->canClick) return;
  manager::GameController::I()->showBoxExit();
}

void GameBox::destory() {
  if (destored) return;
  // The button is a UI object of its own, so it is ended separately.
  back_btn->destory();
  UIGameBase::destory();
}

}  // namespace framework::display::gameBox
