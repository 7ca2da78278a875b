/*
 * Collects the participants of the race from the figure buttons, whose type is 0 for left out, 1
 * for a person and 2 for the computer. On start the choice is checked; a choice that fails shows a
 * tip and stays on the page, while a good one is written to GameVO in random order and the choice
 * of board follows. GameVO is not touched before that point.
 */
#include "games/hoddrim/scene/SceneSelectPlayer.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "framework/utils/UIUtil.h"
#include "games/hoddrim/display/EffectTips.h"
#include "games/hoddrim/scene/SceneCover.h"
#include "games/hoddrim/scene/SceneSelectMap.h"
#include "games/hoddrim/utils/LangUtil.h"
#include "games/hoddrim/vo/GameVO.h"

namespace games::hoddrim::scene {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::manager::GameController;
using framework::manager::GameManager;

void SceneSelectPlayer::build() {
  UISceneBase::build();
  framework::utils::UIUtil::builderList<display::PlayerButton>(content.get(), buttons, "man");
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Figure ids start at 1 and later become the ids of the PlayerVO records, so the order of the
    // buttons decides which figure each one stands for.
    buttons[i]->id = static_cast<int>(i) + 1;
    addListener(buttons[i], rt::MouseEvent::CLICK, &SceneSelectPlayer::onMan);
  }
  start_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("start_btn")));
  back_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("back_btn")));
  addListener(start_btn, rt::MouseEvent::CLICK, &SceneSelectPlayer::onStart);
  addListener(back_btn, rt::MouseEvent::CLICK, &SceneSelectPlayer::onBack);
}

void SceneSelectPlayer::onMan(rt::MouseEvent& e) {
  for (auto& b : buttons)
    if (b->content.get() == e.currentTarget()) {
      GameManager::I()->startSound("hdm.s_chose");
      // Each click moves the figure on to its next state; the other figures keep theirs.
      b->next();
    }
}

// The missing person is reported first: 0 people and 3 computers gives the one-player tip although
// three take part. 1 and 0 gives the tip for two, and 1 and 1 gives "", which means the race can
// start.
std::string SceneSelectPlayer::check(int people, int computers) {
  if (people == 0) return utils::LangUtil::TIPS_ONE_MORE_PLAYER;
  if (people + computers < 2) return utils::LangUtil::TIPS_TWO_MORE_MAN;
  return "";
}

void SceneSelectPlayer::onStart(rt::MouseEvent&) {
  GameManager::I()->startBoxSound("click");
  std::vector<rt::Ref<vo::PlayerVO>> chosen;
  int people = 0;
  for (auto& b : buttons) {
    if (b->type() == 0) continue;
    chosen.push_back(rt::make<vo::PlayerVO>(b->id, b->type()));
    // The comparison adds 1 for a person and 0 for the computer. Types 1, 2, 2 and the rest 0 give
    // three chosen and one person, so check receives 1 and 2.
    people += b->type() == vo::PlayerVO::TYPE_PLAYER;
  }
  std::string tip = check(people, static_cast<int>(chosen.size()) - people);
  if (!tip.empty()) {
    GameController::I()->showEffect(framework::utils::classOf<display::EffectTips>(), std::nullopt,
                                    rt::Value::list({rt::Value(tipFigure(people)), rt::Value(tip)}), 3);
    return;
  }
  // The order of this list is the turn order, so it is mixed here instead of following the
  // figures' ids.
  vo::GameVO::I()->playerList = framework::utils::MyMaths::randomAry(chosen);
  GameController::I()->showScene<SceneSelectMap>();
}

// When figure 1 is the lone person, figure 2 is the first left out and is shown as the computer.
// The last return is reached only if no button has type 0. The record made here serves the tip
// alone and does not join playerList.
rt::Ref<vo::PlayerVO> SceneSelectPlayer::tipFigure(int people) const {
  if (people == 0) return rt::make<vo::PlayerVO>(1, vo::PlayerVO::TYPE_PLAYER);
  for (auto& b : buttons)
    if (b->type() == 0) return rt::make<vo::PlayerVO>(b->id, vo::PlayerVO::TYPE_PC);
  return rt::make<vo::PlayerVO>(1, vo::PlayerVO::TYPE_PC);
}

void SceneSelectPlayer::onBack(rt::MouseEvent&) {
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene<SceneCover>();
}

void SceneSelectPlayer::destory() {
  // A further call must not reach the buttons again once they are torn down.
  if (destored) return;
  for (auto& b : buttons) b->destory();
  buttons.clear();
  start_btn->destory();
  back_btn->destory();
  UISceneBase::destory();
}

}  // namespace games::hoddrim::scene
