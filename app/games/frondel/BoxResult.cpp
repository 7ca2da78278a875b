/*
 * Wires the cover button of a result box and, on a click, takes the player from the box back to
 * the game's cover.
 */
#include "games/frondel/BoxResult.h"

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/frondel/SceneCover.h"

namespace games::frondel {

void BoxResult::build() {
  BoxBase::build();
  cover_btn = framework::utils::create<framework::display::ui::UIButton>(
      framework::display::ui::Skin(child<rt::DisplayObject>("cover_btn")));
  addListener(cover_btn, rt::MouseEvent::CLICK, &BoxResult::onCover);
}

void BoxResult::onCover(rt::MouseEvent&) {
  // Holds a reference so the object outlasts the HIDE_BOX event, which ends the box while its own
  // click handler is still running.
  rt::Ref<BoxResult> self(this);
  framework::manager::GameManager::I()->startBoxSound("click");
  // Hiding destroys this box: nothing of it is used after.
  framework::event::GameEventDispatcher::send(framework::event::GameEvent::HIDE_BOX);
  framework::manager::GameController::I()->showScene<SceneCover>();
}

void BoxResult::destory() {
  if (destored) return;
  cover_btn->destory();
  BoxBase::destory();
}

}  // namespace games::frondel
