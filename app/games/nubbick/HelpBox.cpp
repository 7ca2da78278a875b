/*
 * Steps the skin one frame per click and takes the current frame as the page number, so there is
 * no separate counter to keep in step. After each step refresh() disables the button that has no
 * page left.
 */
#include "games/nubbick/HelpBox.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/DisplayUtil.h"

namespace games::nubbick {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;

void HelpBox::build() {
  UIGameBase::build();
  stopAtFrame(1);
  prev_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("prev_btn")));
  next_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("next_btn")));
  addListener(prev_btn, rt::MouseEvent::CLICK, &HelpBox::onPrev);
  addListener(next_btn, rt::MouseEvent::CLICK, &HelpBox::onNext);
  refresh();
}

void HelpBox::refresh() {
  framework::utils::DisplayUtil::disbledSimpleButton(prev_btn.get(), currentFrame() <= 1);
  // With a single frame both tests hold, so both buttons are disabled.
  framework::utils::DisplayUtil::disbledSimpleButton(next_btn.get(), currentFrame() >= totalFrames());
}

void HelpBox::onPrev(rt::MouseEvent&) {
  // The limit is tested here as well, so a click on the first page neither sounds nor moves.
  if (currentFrame() <= 1) return;
  framework::manager::GameManager::I()->startBoxSound("click2");
  prevFrame();
  refresh();
}

void HelpBox::onNext(rt::MouseEvent&) {
  if (currentFrame() >= totalFrames()) return;
  framework::manager::GameManager::I()->startBoxSound("click2");
  nextFrame();
  refresh();
}

void HelpBox::destory() {
  if (destored) return;
  prev_btn->destory();
  next_btn->destory();
  UIGameBase::destory();
}

}  // namespace games::nubbick
