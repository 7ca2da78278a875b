/*
 * Wires the box's numbered items and its go button, and remembers the position of the last item
 * tapped. A tap only changes the selection and the frames shown; the go button then stores the
 * difficulty, hides the box and opens the play scene, in that order. Items are matched by their
 * content object, so the list order must follow the item numbers.
 */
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
    addListener(item, rt::MouseEvent::CLICK, &BoxDifficult::onItem);
    itemList.push_back(item);
  }
  go_btn = create<UIButton>(Skin(child<rt::DisplayObject>("go_btn")));
  addListener(go_btn, rt::MouseEvent::CLICK, &BoxDifficult::onGo);
}

void BoxDifficult::onItem(rt::MouseEvent& e) {
  GameManager::I()->startSound(config.itemSound);
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    // Each item is visited, not just the tapped one, so that the earlier choice falls back to
    // frame 1. Tapping the third item finds i = 2 and sets chosen_ to 3.
    bool hit = itemList[i]->content.get() == e.currentTarget();
    itemList[i]->stopAtFrame(hit ? 2 : 1);
    if (hit) chosen_ = static_cast<int>(i) + 1;
  }
}

void BoxDifficult::onGo(rt::MouseEvent&) {
  // Without a choice the go button does nothing and the box stays open.
  if (chosen_ == 0) return;
  // Hiding destroys this box: what follows uses copies only.
  const int difficulty = chosen_;
  const framework::utils::ClassRef game = config.game;
  const std::function<void(int)> write = config.setDifficulty;
  // Written before the scene is shown, so the play scene can read the new difficulty from its
  // start.
  if (write) write(difficulty);
  GameManager::I()->startBoxSound("click");
  framework::event::GameEventDispatcher::send(framework::event::GameEvent::HIDE_BOX);
  GameController::I()->showScene(game);
}

void BoxDifficult::destory() {
  // A repeated call ends here, before the button and items are destroyed a second time.
  if (destored) return;
  go_btn->destory();
  for (auto& item : itemList) item->destory();
  itemList.clear();
  BoxBase::destory();
}

}  // namespace games::arithcover
