/*
 * Builds the winner's box in build(), fills it in show() and gives its backdrop back to the pool
 * in destory(). show() uses the clips found by build(), and it takes the winner from
 * DiceGameManager's current player, so the turn must still be on the winner when it runs.
 */
#include "games/hoddrim/box/BoxWin.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/ChildLookup.h"
#include "framework/utils/GameObjectPool.h"
#include "framework/vo/AppVO.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/scene/SceneCover.h"

namespace games::hoddrim::box {

using framework::vo::AppVO;

void BoxWin::build() {
  BoxBase::build();
  cover_btn = child<rt::MovieClip>("cover_btn");
  icon = child<rt::MovieClip>("icon");
  icon->gotoAndStop(1);
  cheer()->gotoAndStop(1);
  cover_btn->setMouseChildren(false);
  addListener(cover_btn, rt::MouseEvent::CLICK, &BoxWin::onCover);
  AppVO::showShareButton();
}

rt::MovieClip* BoxWin::cheer() const { return framework::utils::ChildLookup::child<rt::MovieClip>(icon, "st_mc"); }

void BoxWin::show(bool useTween, std::function<void()> callBack) {
  black_ = framework::utils::GameObjectPool::getObject<display::Black>();
  // The backdrop draws from its own top left corner; moving it by half the stage centres it on the
  // box's origin. A stage 1000 wide gives x = -500.
  black_->setX(-AppVO::STAGE_WIDTH / 2.0);
  black_->setY(-AppVO::STAGE_HEIGHT / 2.0);
  addChildAt(black_, 0);
  if (vo::PlayerVO* winner = manager::DiceGameManager::I()->current()) icon->gotoAndStop(winner->id);
  cheer()->play();
  // Hidden until the delay has run, so the player can't leave in the first 3000 ms.
  cover_btn->setVisible(false);
  startDelay(BUTTON_DELAY, [this] { cover_btn->setVisible(true); });
  BoxBase::show(useTween, std::move(callBack));
}

void BoxWin::onCover(rt::MouseEvent&) {
  rt::Ref<BoxWin> keep(this);
  framework::manager::GameManager::I()->startBoxSound("click");
  dispatch(framework::event::GameEvent::HIDE_BOX);
  framework::manager::GameController::I()->showScene<scene::SceneCover>();
}

void BoxWin::destory() {
  if (destored) return;
  rt::Ref<BoxWin> keep(this);
  AppVO::hideShareButton();
  cheer()->stop();
  // The field is emptied before the dispose, so the same backdrop can't go back to the pool twice.
  if (black_) std::exchange(black_, nullptr)->dispose();
  BoxBase::destory();
}

}  // namespace games::hoddrim::box
