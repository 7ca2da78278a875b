/*
 * Switches an item between its lock and its level number, making the number display only when
 * first needed.
 */
#include "games/nubbick/LevelItem.h"

namespace games::nubbick {

void LevelItem::build() {
  UIGameBase::build();
  lock_mc = optionalChild<rt::DisplayObject>("lock_mc");
  content->setMouseChildren(false);
}

void LevelItem::setLock(bool v) {
  lock_ = v;
  if (v) {
    if (uiLevel) uiLevel->setVisible(false);
    if (lock_mc) lock_mc->setVisible(true);
    return;
  }
  if (!uiLevel) {
    uiLevel = rt::make<framework::display::ui::UIScore>(content.get(), std::string("b_num2"));
    uiLevel->spacing = 23;
    uiLevel->setPro(0, 0, 1.5, 1.5);
  }
  // Set again on each unlocked call, because paging gives the same item a new id.
  uiLevel->setScore(id);
  uiLevel->setVisible(true);
  if (lock_mc) lock_mc->setVisible(false);
}

void LevelItem::destory() {
  if (destored) return;
  if (uiLevel) uiLevel->destory();
  UIGameBase::destory();
}

}  // namespace games::nubbick
