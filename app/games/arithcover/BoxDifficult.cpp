#include "games/arithcover/BoxDifficult.h"

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"

namespace games::arithcover {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::display::ui::UIGameBase;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::utils::create;

void BoxDifficult::build() {
  BoxBase::build();
  for (rt::DisplayObject* o : framework::utils::MyMaths::buildList(content.get(), "item", 1)) {
    auto item = create<UIGameBase>(Skin(o));
    item->content->setMouseChildren(false);
    item->stopAtFrame(1);
    item->content->addEventListener(rt::MouseEvent::CLICK, this, &BoxDifficult::onItem);
    itemList.push_back(item);
  }
  if (rt::DisplayObject* go = getChildByName("go_btn")) {
    go_btn = create<UIButton>(Skin(go));
    go_btn->content->addEventListener(rt::MouseEvent::CLICK, this, &BoxDifficult::onGo);
  }
}

void BoxDifficult::onItem(rt::MouseEvent& e) {
  GameManager::I()->startSound(config.itemSound);
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    bool hit = itemList[i]->content.get() == e.currentTarget();
    itemList[i]->stopAtFrame(hit ? 2 : 1);
    if (hit) chosen_ = static_cast<int>(i) + 1;
  }
}

void BoxDifficult::onGo(rt::MouseEvent&) {
  if (chosen_ == 0) return;
  // Hiding destroys this box: what follows uses copies only.
  const int difficulty = chosen_;
  const framework::utils::ClassRef game = config.game;
  const std::function<void(int)> write = config.setDifficulty;
  if (write) write(difficulty);
  GameManager::I()->startBoxSound("click");
  framework::event::GameEventDispatcher::send(framework::event::GameEvent::HIDE_BOX);
  GameController::I()->showScene(game);
}

void BoxDifficult::destory() {
  if (destored) return;
  if (go_btn) {
    go_btn->content->removeEventListener(rt::MouseEvent::CLICK, this, &BoxDifficult::onGo);
    go_btn->destory();
  }
  for (auto& item : itemList) {
    item->content->removeEventListener(rt::MouseEvent::CLICK, this, &BoxDifficult::onItem);
    item->destory();
  }
  itemList.clear();
  BoxBase::destory();
}

}  // namespace games::arithcover
