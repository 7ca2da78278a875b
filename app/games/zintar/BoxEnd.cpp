/*
 * Runs the result box from its win sound to the return to the cover. build() wires the button and
 * requests sharing, onCover() hides the box and changes scene, and destory() takes the share
 * button away again.
 */
#include "games/zintar/BoxEnd.h"

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "games/zintar/GameSingleton.h"
#include "games/zintar/SceneCover.h"

namespace games::zintar {

using framework::manager::GameController;
using framework::manager::GameManager;

void BoxEnd::build() {
  BoxBase::build();
  cover_btn = framework::utils::create<framework::display::ui::UIButton>(
      framework::display::ui::Skin(child<rt::DisplayObject>("cover_btn")));
  addListener(cover_btn, rt::MouseEvent::CLICK, &BoxEnd::onCover);
  GameManager::I()->startBoxSound("win");
  // The score is read once, here; a later change would not reach the share request.
  framework::vo::AppVO::showShareButton(GameSingleton::I()->gameScore);
}

void BoxEnd::onCover(rt::MouseEvent&) {
  // Open while the play's input gate stays closed. Hiding destroys this box:
  // nothing of it is used after.
  framework::event::GameEventDispatcher::send(framework::event::GameEvent::HIDE_BOX);
  // From here on only singletons are used, since this box may be gone.
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene<SceneCover>();
}

void BoxEnd::destory() {
  // A second call must not hide the share button again.
  if (destored) return;
  cover_btn->destory();
  framework::vo::AppVO::hideShareButton();
  BoxBase::destory();
}

}  // namespace games::zintar
