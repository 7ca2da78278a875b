/*
 * Turns a click on a level button into the difficulty the play will use. build() makes the buttons
 * and keeps them in btnList in the order buildList() gives; onLevel() stores the choice in
 * GameSingleton and shows SceneRandWord, while onBack() returns to SceneCover without changing it.
 */
#include "games/quillop/scene/SceneDifficult.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/scene/SceneCover.h"
#include "games/quillop/scene/SceneRandWord.h"

namespace games::quillop::scene {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::manager::GameController;
using framework::manager::GameManager;

void SceneDifficult::build() {
  UISceneBase::build();
  back_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("back_btn")));
  addListener(back_btn, rt::MouseEvent::CLICK, &SceneDifficult::onBack);
  for (rt::DisplayObject* o : framework::utils::MyMaths::buildList(content.get(), "l")) {
    auto b = framework::utils::create<UIButton>(Skin(o));
    addListener(b, rt::MouseEvent::CLICK, &SceneDifficult::onLevel);
    btnList.push_back(b);
  }
}

void SceneDifficult::onBack(rt::MouseEvent&) {
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene<SceneCover>();
}

void SceneDifficult::onLevel(rt::MouseEvent& e) {
  for (std::size_t i = 0; i < btnList.size(); ++i) {
    // One handler serves all level buttons, so the clicked one is found by comparing its content
    // with the event's current target.
    if (btnList[i]->content.get() != e.currentTarget()) continue;
    GameManager::I()->startBoxSound("click");
    // Index 0 becomes difficulty 1 and index 2 becomes 3, stored before the next scene is shown.
    GameSingleton::I()->difficulty = static_cast<int>(i) + 1;
    GameController::I()->showScene<SceneRandWord>();
    return;
  }
}

void SceneDifficult::destory() {
  if (destored) return;
  back_btn->destory();
  for (auto& b : btnList) b->destory();
  UISceneBase::destory();
}

}  // namespace games::quillop::scene
