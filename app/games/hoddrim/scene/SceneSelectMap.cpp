/*
 * Lets one board be selected among the map buttons and, on start, builds it into GameVO before
 * showing the race. The selection lives in the buttons themselves, and selected reads it back from
 * them. Start without a selection shows a tip and stays on the page. The participants are expected
 * in GameVO's playerList by then, since the tip takes its figure from there.
 */
#include "games/hoddrim/scene/SceneSelectMap.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/LangUtil.h"
#include "framework/utils/UIUtil.h"
#include "framework/vo/AppVO.h"
#include "games/hoddrim/display/EffectTips.h"
#include "games/hoddrim/scene/SceneGame.h"
#include "games/hoddrim/scene/SceneSelectPlayer.h"
#include "games/hoddrim/utils/LangUtil.h"
#include "games/hoddrim/vo/GameVO.h"

namespace games::hoddrim::scene {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::manager::GameController;
using framework::manager::GameManager;

void SceneSelectMap::build() {
  UISceneBase::build();
  framework::utils::UIUtil::builderList<display::MapButton>(content.get(), buttons, "map", 1, 4);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Ids start at 1, so index 0 becomes board 1. They match the ids Boards::get accepts and leave
    // 0 free to mean that nothing is selected.
    buttons[i]->id = static_cast<int>(i) + 1;
    addListener(buttons[i], rt::MouseEvent::CLICK, &SceneSelectMap::onMap);
  }
  start_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("start_btn")));
  back_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("back_btn")));
  addListener(start_btn, rt::MouseEvent::CLICK, &SceneSelectMap::onStart);
  addListener(back_btn, rt::MouseEvent::CLICK, &SceneSelectMap::onBack);
  name_mc = child<rt::DisplayObject>("name_mc");
  framework::utils::UIUtil::close(name_mc);
}

// Returns the first selected button's id, which is enough because onMap leaves just one selected.
int SceneSelectMap::selected() const {
  for (auto& b : buttons)
    if (b->selected()) return b->id;
  return 0;
}

void SceneSelectMap::onMap(rt::MouseEvent& e) {
  for (auto& b : buttons)
    if (b->content.get() == e.currentTarget()) {
      GameManager::I()->startSound("hdm.s_chose");
      // Selects the clicked board and clears the others in one pass. A click on the board already
      // selected leaves it selected.
      for (auto& other : buttons) other->setSelected(other == b);
      return;
    }
}

void SceneSelectMap::onStart(rt::MouseEvent&) {
  GameManager::I()->startBoxSound("click");
  int id = selected();
  if (id == 0) {
    // The badge shows the first person of the race: the one who chooses.
    rt::Value who;
    // playerList is in turn order, so this finds the person who plays earliest. Without a person
    // in the list, who stays a none value.
    for (auto& p : vo::GameVO::I()->playerList)
      if (p->type == vo::PlayerVO::TYPE_PLAYER) {
        who = rt::Value(p);
        break;
      }
    GameController::I()->showEffect(framework::utils::classOf<display::EffectTips>(), std::nullopt,
                                    rt::Value::list({who, rt::Value(utils::LangUtil::TIPS_ONE_MAP)}), 3);
    return;
  }
  // Set before the scene changes, because SceneGame::build reads mapVO to fetch the board. A new
  // MapVO for each start also means that "6" cells are drawn again.
  vo::GameVO::I()->mapVO = rt::make<vo::MapVO>(id);
  onQuestionsLoaded();
}

void SceneSelectMap::onQuestionsLoaded() { GameController::I()->showScene<SceneGame>(); }

void SceneSelectMap::onQuestionsFailed() {
  framework::vo::AppVO::showTips(framework::utils::LangUtil::LOAD_QUESTION_ERROR);
}

void SceneSelectMap::onBack(rt::MouseEvent&) {
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene<SceneSelectPlayer>();
}

void SceneSelectMap::destory() {
  if (destored) return;
  for (auto& b : buttons) b->destory();
  // Lets go of the button wrappers once each has been torn down.
  buttons.clear();
  start_btn->destory();
  back_btn->destory();
  UISceneBase::destory();
}

}  // namespace games::hoddrim::scene
