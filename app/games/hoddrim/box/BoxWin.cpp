#include "games/hoddrim/box/BoxWin.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/GameObjectPool.h"
#include "framework/vo/AppVO.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/scene/SceneCover.h"

namespace games::hoddrim::box {

using framework::vo::AppVO;

void BoxWin::build() {
  BoxBase::build();
  cover_btn = getClipByName("cover_btn");
  icon = getClipByName("icon");
  if (icon) icon->gotoAndStop(1);
  if (auto* c = cheer()) c->gotoAndStop(1);
  if (cover_btn) {
    cover_btn->setMouseChildren(false);
    cover_btn->addEventListener(rt::MouseEvent::CLICK, this, &BoxWin::onCover);
  }
  AppVO::showShareButton();
}

rt::MovieClip* BoxWin::cheer() const {
  return icon ? dynamic_cast<rt::MovieClip*>(icon->getChildByName("st_mc")) : nullptr;
}

void BoxWin::show(bool useTween, std::function<void()> callBack) {
  black_ = framework::utils::GameObjectPool::getObject<display::Black>();
  black_->setX(-AppVO::STAGE_WIDTH / 2.0);
  black_->setY(-AppVO::STAGE_HEIGHT / 2.0);
  addChildAt(black_, 0);
  if (vo::PlayerVO* winner = manager::DiceGameManager::I()->current(); winner && icon) icon->gotoAndStop(winner->id);
  if (auto* c = cheer()) c->play();
  if (cover_btn) cover_btn->setVisible(false);
  rt::Weak<BoxWin> weak(this);
  delay = rt::setTimeout(
      [weak] {
        rt::Ref<BoxWin> b = weak.lock();
        if (!b || b->isDestored()) return;
        b->delay = 0;
        if (b->cover_btn) b->cover_btn->setVisible(true);
      },
      BUTTON_DELAY);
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
  if (auto* c = cheer()) c->stop();
  if (cover_btn) cover_btn->removeEventListener(rt::MouseEvent::CLICK, this, &BoxWin::onCover);
  if (black_) std::exchange(black_, nullptr)->dispose();
  BoxBase::destory();
}

}  // namespace games::hoddrim::box
