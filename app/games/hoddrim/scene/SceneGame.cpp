/*
 * Drives the race as a loop of events around DiceGameManager. CHANGE_PLAYER picks who acts, then a
 * click or a timer leads to playDice; END_DICE moves the piece of the current participant, and
 * END_RUN either ends the race, schedules the next turn or hands the cell to checkGrip. The
 * participants and the board come from GameVO, which has to be filled before build runs and is
 * dropped again in destory.
 */
#include "games/hoddrim/scene/SceneGame.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/DisplayUtil.h"
#include "framework/vo/AppVO.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/box/BoxQuitGame.h"
#include "games/hoddrim/box/BoxWin.h"
#include "games/hoddrim/display/EffectTips.h"
#include "games/hoddrim/display/Player.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/manager/MovieManager.h"
#include "games/hoddrim/question/ImageLoader.h"
#include "games/hoddrim/utils/LangUtil.h"
#include "games/hoddrim/vo/GameVO.h"
#include "rt/time/Runtime.h"

namespace games::hoddrim::scene {

using framework::display::ui::Skin;
using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;
using manager::DiceGameManager;
using vo::GameVO;

namespace {
// Board 2 gives "hdm.s_map2"; with no board set the name falls back to that of map 1. The result
// depends on GameVO at the moment of the call.
std::string bgSound() {
  const auto& m = GameVO::I()->mapVO;
  return "hdm.s_map" + std::to_string(m ? m->id : 1);
}
}  // namespace

void SceneGame::build() {
  UISceneBase::build();  // the gate opens, the listeners are registered
  dice_btn = framework::utils::create<framework::display::ui::UIButton>(Skin(child<rt::DisplayObject>("dice_btn")));
  back_btn = framework::utils::create<framework::display::ui::UIButton>(Skin(child<rt::DisplayObject>("back_btn")));
  containerMap = child<rt::DisplayObjectContainer>("containerMap");
  // The scene's still parts: drawn as one picture.
  child<rt::DisplayObject>("bg")->setCacheAsBitmap(true);
  icon = framework::utils::create<display::PlayerIcon>(Skin(child<rt::DisplayObject>("icon")));
  addListener(dice_btn, rt::MouseEvent::CLICK, &SceneGame::onDice);
  addListener(back_btn, rt::MouseEvent::CLICK, &SceneGame::onBack);
  containerMovie = rt::make<rt::Sprite>();
  addChild(containerMovie);
  // The manager works on the sprite this scene owns, so destory drops the manager while
  // containerMovie still exists.
  manager::MovieManager::I()->container = containerMovie.get();
  // Nobody may act during the count-in: canClick blocks both onDice and onBack, and the dice
  // button stays grey until onChangePlayer opens it for a person.
  GameManager::I()->canClick = false;
  framework::utils::DisplayUtil::disbledSimpleButton(dice_btn->content.get(), true);
  if (GameVO::I()->mapVO) {
    map = GameSingleton::I()->getMap(GameVO::I()->mapVO->id);
    map->init();
    containerMap->addChild(map->content);
  }
  // The first turn starts from this callback, not from build. It uses the scene's members, hence
  // the guard around it.
  GameController::I()->readyStart(guard(this, [this] {
    started_ = true;
    DiceGameManager::I()->changePlayer();
  }));
  GameManager::I()->startBGSound(bgSound());
}

// The base build registers these handlers before icon, dice_btn and map are set, so no turn event
// may be raised until build has finished.
void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameSingleton::CHANGE_PLAYER, &SceneGame::onChangePlayer);
  addListener(GameSingleton::END_DICE, &SceneGame::onEndDice);
  addListener(GameSingleton::END_RUN, &SceneGame::onEndRun);
}

// A delay of 0 means no timer was started. The check for a Runtime comes before current(), so the
// question can also be asked when none exists.
bool SceneGame::pending() const {
  return delay != 0 && rt::Runtime::exists() && rt::Runtime::current().timers().pending(delay);
}

// The event carries an index into playerList, not a figure's id; an index outside the list is
// ignored. The turn then takes one of three ways: sitting out, waiting for a person's click, or a
// timed throw for the computer.
void SceneGame::onChangePlayer(GameEvent& e) {
  const auto& list = GameVO::I()->playerList;
  int idx = static_cast<int>(e.data.toInt());
  if (idx < 0 || idx >= static_cast<int>(list.size())) return;
  rt::Ref<vo::PlayerVO> p = list[static_cast<std::size_t>(idx)];
  icon->show(p->id, p->type);
  if (map) map->sortPlayer(idx);
  for (const auto& other : list)
    if (other->player) other->player->setSelected(other == p);
  auto next = [] { DiceGameManager::I()->changePlayer(); };
  if (p->stopCount > 0) {
    std::string tip = utils::LangUtil::getString(utils::LangUtil::TIPS_STOP, rt::Value::list({p->stopCount}));
    GameController::I()->showEffect(framework::utils::classOf<display::EffectTips>(),
                                    framework::vo::AppVO::CENTER_POINT(), rt::Value::list({rt::Value(p), tip}), 3);
    // Lowered after the tip is made, so the tip still counts the present turn. With stopCount 2
    // the participant sees 2, then 1 on its next turn, and plays on the one after that.
    --p->stopCount;
    startDelay(TIP_DELAY, next);
  } else if (p->type == vo::PlayerVO::TYPE_PLAYER) {
    GameManager::I()->startSound("hdm.s_change_player");
    // Opens onDice and onBack, which both return early while canClick is false.
    GameManager::I()->canClick = true;
    framework::utils::DisplayUtil::disbledSimpleButton(dice_btn->content.get(), false);
  } else {
    framework::utils::DisplayUtil::disbledSimpleButton(dice_btn->content.get(), true);
    startDelay(PC_DELAY, [] { DiceGameManager::I()->playDice(); });
  }
}

void SceneGame::onDice(rt::MouseEvent&) {
  if (!GameManager::I()->canClick) return;
  // Switched off before the throw so that the button takes no second click for the same turn.
  framework::utils::DisplayUtil::disbledSimpleButton(dice_btn->content.get(), true);
  DiceGameManager::I()->playDice();
}

void SceneGame::onBack(rt::MouseEvent&) {
  if (!GameManager::I()->canClick) return;
  GameManager::I()->startBoxSound("click");
  GameController::I()->showBox<box::BoxQuitGame>();
}

void SceneGame::onEndDice(GameEvent& e) {
  // The event's number goes to run as it is. With no current participant, or one without a piece,
  // the throw moves nothing.
  vo::PlayerVO* p = DiceGameManager::I()->current();
  if (p && p->player) p->player->run(static_cast<int>(e.data.toInt()));
}

// Decides what follows from the cell the piece stopped on. On a road of 30 cells last is 29, so a
// step of 29 or more wins, while a step below 0 is read as cell 0.
void SceneGame::onEndRun(GameEvent& e) {
  rt::Ref<display::Player> piece = e.data.ref<display::Player>();
  const auto& m = GameVO::I()->mapVO;
  if (!piece || !m || m->road.empty()) return;
  if (map) map->sortPlayer(-1);
  int last = static_cast<int>(m->road.size()) - 1;
  if (piece->step >= last) {
    // Set before the delay, so won() is already true while the win box is still to come.
    won_ = true;
    startDelay(WIN_DELAY, [this] { win(); });
    return;
  }
  int t = m->road[static_cast<std::size_t>(std::max(piece->step, 0))]->type;
  // Plain cells carry 100 plus the board id, so 102 passes the turn on after NEXT_TURN_DELAY,
  // while a type such as 4 goes to checkGrip, and no next turn is scheduled here.
  if (vo::NodeVO::isPlain(t)) startDelay(NEXT_TURN_DELAY, [] { DiceGameManager::I()->changePlayer(); });
  else DiceGameManager::I()->checkGrip(piece->id, t);
}

void SceneGame::win() {
  GameManager::I()->stopSound(bgSound());
  GameManager::I()->startBoxSound("win");
  GameManager::I()->startSound("hdm.s_win");
  GameController::I()->showBox<box::BoxWin>();
}

void SceneGame::destory() {
  if (destored) return;
  // Holds a reference to the scene until the end of the method, so that releasing things below
  // can't delete it halfway.
  rt::Ref<SceneGame> self(this);
  // Has to come before GameVO::destory: the sound's name is built from mapVO, and without it
  // bgSound would name map 1 whatever board was played.
  GameManager::I()->stopSound(bgSound());
  // map is emptied before dispose runs, so code reached from there finds null and skips the board.
  if (map) std::exchange(map, nullptr)->dispose();
  question::ImageLoader::clear();
  DiceGameManager::destory();
  manager::MovieManager::destory();
  GameVO::destory();
  dice_btn->destory();
  back_btn->destory();
  icon->destory();
  UISceneBase::destory();
}

}  // namespace games::hoddrim::scene
