/*
 * Turns the numbered buttons of the skin into difficulty choices: one tap stores the button's
 * position and opens the play scene, with no separate confirmation. The configuration is held by
 * reference and has to outlive this scene.
 */
#include "games/arithcover/SceneDifficult.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"

namespace games::arithcover {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::manager::GameController;
using framework::manager::GameManager;

void SceneDifficult::build() {
  UISceneBase::build();
  for (rt::DisplayObject* o : framework::utils::MyMaths::buildList(content.get(), "b", 1)) {
    auto b = framework::utils::create<UIButton>(Skin(o));
    addListener(b, rt::MouseEvent::CLICK, &SceneDifficult::onButton);
    btnList.push_back(b);
  }
}

void SceneDifficult::onButton(rt::MouseEvent& e) {
  // Zero means no match, since positions count from 1: the button at index 1 gives difficulty 2.
  // An unmatched event is ignored without a sound.
  int k = 0;
  for (std::size_t i = 0; i < btnList.size(); ++i)
    if (btnList[i]->content.get() == e.currentTarget()) k = static_cast<int>(i) + 1;
  if (k == 0) return;
  GameManager::I()->startBoxSound("click");
  // The play scene replaces this one: nothing of it is used after.
  const CoverConfig& c = config;
  // The difficulty must be stored before showScene, so that the play scene can find it while being
  // set up.
  if (c.setDifficulty) c.setDifficulty(k);
  GameController::I()->showScene(c.game);
}

void SceneDifficult::destory() {
  if (destored) return;
  for (auto& b : btnList) b->destory();
  btnList.clear();
  UISceneBase::destory();
}

}  // namespace games::arithcover
