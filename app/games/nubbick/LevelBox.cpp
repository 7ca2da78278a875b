/*
 * Shows the levels a page at a time by renumbering one fixed set of items. showPage() works out
 * each item's level, visibility and lock from the page and the saved progress, and both arrow
 * buttons go through it. A click on an open item stores curLevel in GameSingleton and then shows
 * the play scene.
 */
#include "games/nubbick/LevelBox.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/DisplayUtil.h"
#include "framework/utils/UIUtil.h"
#include "games/nubbick/GameSingleton.h"
#include "games/nubbick/SceneGame.h"

namespace games::nubbick {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::manager::GameManager;

void LevelBox::build() {
  UIGameBase::build();
  prev_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("prev_btn")));
  next_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("next_btn")));
  addListener(prev_btn, rt::MouseEvent::CLICK, &LevelBox::onPrev);
  addListener(next_btn, rt::MouseEvent::CLICK, &LevelBox::onNext);
  framework::utils::UIUtil::builderList<LevelItem>(content.get(), itemList, "item");
  for (auto& item : itemList) addListener(item, rt::MouseEvent::CLICK, &LevelBox::onItem);
  showPage(1);
}

int LevelBox::pagesFor(int items) {
  if (items <= 0) return 1;
  // Rounds up in integers: 8 items a page give (20 + 7) / 8 = 3 pages.
  return (GameSingleton::totalLevel + items - 1) / items;
}

void LevelBox::showPage(int p) {
  page = p;
  const int n = static_cast<int>(itemList.size());
  const int passLevel = GameSingleton::I()->passLevel;
  for (int i = 0; i < n; ++i) {
    LevelItem& item = *itemList[static_cast<std::size_t>(i)];
    // Numbers run on across pages: with 8 items, page 3 starts at 8 * 2 + 0 + 1 = 17, so its last
    // four items would be 21 to 24 and are hidden. The id must be set before setLock(), which
    // draws it.
    item.id = n * (p - 1) + i + 1;
    if (item.id > GameSingleton::totalLevel) {
      item.setVisible(false);
      continue;
    }
    item.setVisible(true);
    // With passLevel 3, levels 1 to 4 are open and 5 onwards are locked.
    item.setLock(item.id > passLevel + 1);
  }
  framework::utils::DisplayUtil::disbledSimpleButton(prev_btn.get(), page <= 1);
  framework::utils::DisplayUtil::disbledSimpleButton(next_btn.get(), page >= pages());
}

void LevelBox::onPrev(rt::MouseEvent&) {
  if (page <= 1) return;
  GameManager::I()->startBoxSound("click2");
  showPage(page - 1);
}

void LevelBox::onNext(rt::MouseEvent&) {
  if (page >= pages()) return;
  GameManager::I()->startBoxSound("click2");
  showPage(page + 1);
}

void LevelBox::onItem(rt::MouseEvent& e) {
  for (auto& item : itemList) {
    if (item->content.get() != e.currentTarget()) continue;
    if (item->lock()) return;
    // Changing the scene may release this box, so the reference holds it and itemList until the
    // handler returns.
    rt::Ref<LevelBox> self(this);
    GameManager::I()->startBoxSound("click");
    GameSingleton::I()->curLevel = item->id;
    framework::manager::GameController::I()->showScene<SceneGame>();
    return;
  }
}

void LevelBox::destory() {
  if (destored) return;
  prev_btn->destory();
  next_btn->destory();
  framework::utils::UIUtil::destoryList(itemList);
  UIGameBase::destory();
}

}  // namespace games::nubbick
