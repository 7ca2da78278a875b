/*
 * Draws a puzzle into the mapVO of GameSingleton and shows its first word, so the play scene is
 * opened without being passed anything. build() wires the buttons and ends with a first draw();
 * the draw button runs draw() again, and each draw replaces the puzzle before it. destory() takes
 * down the scene's parts and the puzzle store with them.
 */
#include "games/quillop/scene/SceneRandWord.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/scene/SceneDifficult.h"
#include "games/quillop/scene/SceneGame.h"
#include "games/quillop/vo/MapData.h"

namespace games::quillop::scene {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::manager::GameController;
using framework::manager::GameManager;

void SceneRandWord::build() {
  UISceneBase::build();
  difficult = framework::utils::create<framework::display::ui::HP>(Skin(child<rt::DisplayObject>("difficult")));
  difficult->setValue(GameSingleton::I()->difficulty);
  wordTool = framework::utils::create<display::WordTool>(Skin(child<rt::DisplayObject>("wordTool")));
  // Pairs a child of the scene's skin with a click handler, so another button needs both a child
  // of that name and a member function.
  auto button = [this](const char* name, void (SceneRandWord::*hand)(rt::MouseEvent&)) {
    auto b = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>(name)));
    addListener(b, rt::MouseEvent::CLICK, hand);
    return b;
  };
  back_btn = button("back_btn", &SceneRandWord::onBack);
  rand_btn = button("rand_btn", &SceneRandWord::onRand);
  start_btn = button("start_btn", &SceneRandWord::onStart);
  // Comes after wordTool is made, because draw() writes to it.
  draw();
}

void SceneRandWord::draw() {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->mapVO = vo::MapData::I()->creatMap();
  // front() on an empty list is undefined, so a null puzzle or one without words gives the tool an
  // empty value instead.
  wordTool->setData(g->mapVO && !g->mapVO->wordList.empty() ? rt::Value(g->mapVO->wordList.front()) : rt::Value());
}

void SceneRandWord::onBack(rt::MouseEvent&) {
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene<SceneDifficult>();
}

void SceneRandWord::onRand(rt::MouseEvent&) {
  GameManager::I()->startSound("qlp.s_rand_word");
  draw();
}

void SceneRandWord::onStart(rt::MouseEvent&) {
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene<SceneGame>();
}

void SceneRandWord::destory() {
  // A repeated call ends here, before the parts are taken down twice.
  if (destored) return;
  for (auto* b : {back_btn.get(), rand_btn.get(), start_btn.get()}) b->destory();
  difficult->destory();
  wordTool->destory();
  vo::MapData::destory();
  UISceneBase::destory();
}

}  // namespace games::quillop::scene
