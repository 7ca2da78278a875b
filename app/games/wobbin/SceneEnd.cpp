/*
 * Shows the figures the finished play left in GameSingleton and offers the way back to the cover.
 * build() reads them once, so later changes to the singleton would not appear. What it puts up
 * (the number displays, the button, the host's share overlay) is taken down in destory(), ahead of
 * the base scene's own teardown.
 */
#include "games/wobbin/SceneEnd.h"

#include <string>

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "games/wobbin/GameSingleton.h"
#include "games/wobbin/SceneCover.h"

namespace games::wobbin {

using framework::display::ui::Skin;
using framework::display::ui::UIScore;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::vo::AppVO;

void SceneEnd::build() {
  UISceneBase::build();
  rt::Ref<GameSingleton> g = GameSingleton::I();
  auto show = [this](const char* name, const char* digits, int v) {
    auto s = rt::make<UIScore>(child<rt::DisplayObjectContainer>(name), std::string(digits));
    s->spacing = 23;
    s->setScore(v);
    return s;
  };
  uiScore = show("score_mc", "b_num1", g->gameScore);
  uiRight = show("right_mc", "b_num2", g->rightCount);
  uiWrong = show("wrong_mc", "b_num2", g->wrongCount);
  cover_btn = framework::utils::create<framework::display::ui::UIButton>(Skin(child<rt::DisplayObject>("cover_btn")));
  addListener(cover_btn, rt::MouseEvent::CLICK, &SceneEnd::onCover);
  // The win sound is played whatever the score: a play here ends by running out of time, which
  // counts as won.
  GameManager::I()->startBoxSound("win");
  AppVO::showShareButton(g->gameScore);
}

// Showing the cover ends this scene: nothing of it is used after.
void SceneEnd::onCover(rt::MouseEvent&) {
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene<SceneCover>();
}

void SceneEnd::destory() {
  // Returns at once on a repeated call, so the children below are not ended twice.
  if (destored) return;
  AppVO::hideShareButton();
  cover_btn->destory();
  for (auto* s : {uiScore.get(), uiRight.get(), uiWrong.get()}) s->destory();
  UISceneBase::destory();
}

}  // namespace games::wobbin
