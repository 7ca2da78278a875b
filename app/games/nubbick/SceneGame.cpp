/*
 * Runs a level as a chain of events: one opens the question box, another clears a group at once, a
 * right answer clears the group too, and later events add score, reopen the board or end the
 * level. Two gates hold back input: canClickGrid for the board, canClick for the choices and the
 * reset and quit buttons. Both are shut from build until startPlay, and again from endLevel until
 * the next startPlay.
 */
#include "games/nubbick/SceneGame.h"

#include <algorithm>

#include "framework/display/effect/EffectBase.h"
#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "games/nubbick/BoxEnd.h"
#include "games/nubbick/GameSingleton.h"
#include "games/nubbick/SceneCover.h"

namespace games::nubbick {

namespace {
constexpr double MARK_REACH = framework::display::effect::EffectBase::REACH;
}  // namespace

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;

void SceneGame::build() {
  UISceneBase::build();
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->gameScore = 0;
  queBox = framework::utils::create<QueBox>(Skin(child<rt::DisplayObject>("queBox")));
  infoBox = framework::utils::create<InfoBox>(Skin(child<rt::DisplayObject>("infoBox")));
  range = GameManager::getBoundsByClip(child<rt::DisplayObject>("range"));
  reset_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("reset_btn")));
  quit_btn = framework::utils::create<UIButton>(Skin(child<rt::DisplayObject>("quit_btn")));
  addListener(reset_btn, rt::MouseEvent::CLICK, &SceneGame::onReset);
  addListener(quit_btn, rt::MouseEvent::CLICK, &SceneGame::onQuit);
  g->canClickGrid = false;
  GameManager::I()->canClick = false;
  buildLevel();
  GameController::I()->readyStart(guard(this, [this] { startPlay(); }));
  GameManager::I()->startBGSound("nbk.s_bg");
}

void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameSingleton::SHOW_QUESTION, &SceneGame::onShowQuestion);
  addListener(GameSingleton::SELECT_ANSWER, &SceneGame::onSelectAnswer);
  addListener(GameSingleton::KILL_GRIDS, &SceneGame::onKillGrids);
  addListener(GameSingleton::ADD_SCORE, &SceneGame::onAddScore);
  addListener(GameSingleton::END_CHECK, &SceneGame::onEndCheck);
  addListener(GameSingleton::END_GAME, &SceneGame::onEndGame);
}

void SceneGame::buildLevel() {
  // The member is emptied before the old board is torn down, so nothing reached from its destory()
  // finds a half-dismantled board through map.
  if (map) {
    rt::Ref<Map> old = std::move(map);
    old->destory();
  }
  rt::Ref<GameSingleton> g = GameSingleton::I();
  infoBox->setLevel(g->curLevel);
  map = framework::utils::create<Map>(MapVO::createMap(g->curLevel), range);
  child<rt::DisplayObjectContainer>("containerMap")->addChild(map->content);
}

void SceneGame::startPlay() {
  GameManager::I()->startSound("nbk.s_level");
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->canClickGrid = true;
  GameManager::I()->canClick = true;
  // The score doReset goes back to. It is taken at the start of each level, so a failed level
  // loses only what was gained in it.
  lastScore = g->gameScore;
}

void SceneGame::addScore(int v, std::optional<rt::Point> at) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // With 3 points and v = -5 the score stops at 0, while the flying effect still shows the full
  // -5.
  g->gameScore = std::max(0, g->gameScore + v);
  infoBox->setScore(g->gameScore);
  if (at) GameController::I()->showScoreEffect(content.get(), v, at);
}

void SceneGame::onShowQuestion(GameEvent&) {
  // The board stays shut through the question and the clearing after it, until onEndCheck or
  // startPlay opens it.
  GameSingleton::I()->canClickGrid = false;
  queBox->showQuestion();
  infoBox->setVisible(false);
}

// A right answer closes the box and lets the map clear its group. A wrong one changes the score by
// subScoreCount and leaves the same question open, so another choice can follow.
void SceneGame::onSelectAnswer(GameEvent& e) {
  rt::Ref<SceneGame> self(this);
  if (e.data.toBool()) {
    queBox->hide();
    infoBox->setVisible(true);
    GameController::I()->showRightWrong(true);
    map->killGrids();
  } else {
    addScore(GameSingleton::subScoreCount, framework::vo::AppVO::CENTER_POINT());
    GameController::I()->showRightWrong(false, wrongMarkPoint());
  }
}

// The wrong choice's button, in the effects' space: the mark lands on the
// choice, clear of the score change rising from the stage's centre, and is
// kept whole on the stage.
std::optional<rt::Point> SceneGame::wrongMarkPoint() const {
  framework::display::ui::UIButton* b = queBox->chosen();
  rt::Ref<rt::DisplayObjectContainer> root = framework::vo::AppVO::ROOT.lock();
  // Without a tapped button or a root to measure in, the mark is shown with no given point.
  if (!b || !root) return std::nullopt;
  rt::Rectangle r = b->content->getBounds(root.get());
  const double w = framework::vo::AppVO::STAGE_WIDTH, h = framework::vo::AppVO::STAGE_HEIGHT;
  // Keeps the centre at least MARK_REACH from each edge: with a reach of 50 on a width of 800, a
  // button centred at 20 gives 50 and one at 790 gives 750. std::clamp needs its lower bound not
  // above the upper, so the stage must measure at least twice the reach both ways.
  return rt::Point{std::clamp(r.x + r.width / 2, MARK_REACH, w - MARK_REACH),
                   std::clamp(r.y + r.height / 2, MARK_REACH, h - MARK_REACH)};
}

void SceneGame::onKillGrids(GameEvent&) {
  rt::Ref<SceneGame> self(this);
  GameManager::I()->startSound("nbk.s_click");
  GameSingleton::I()->canClickGrid = false;
  map->killGrids();
}

void SceneGame::onAddScore(GameEvent& e) {
  int n = static_cast<int>(e.data.toInt());
  // The award grows with the square of the number sent: 3 gives 9 times addScoreCount and 6 gives
  // 36 times, so one event of 6 is worth twice as much as two of 3.
  addScore(GameSingleton::addScoreCount * n * n);
}

void SceneGame::onEndCheck(GameEvent&) {
  GameSingleton::I()->canClickGrid = true;
  if (map && map->dudu) map->dudu->setStatus(1);
}

void SceneGame::onEndGame(GameEvent& e) { endLevel(e.data.toBool()); }

void SceneGame::endLevel(bool passed) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->canClickGrid = false;
  // With canClick shut, the reset and quit buttons do nothing while the delayed step is pending,
  // so a tap cannot cut in before it.
  GameManager::I()->canClick = false;
  if (!passed) {
    startDelay(1000, [this] { doReset(); });
    return;
  }
  // passLevel only rises: passing level 3 again when passLevel is 7 changes and saves nothing.
  if (g->curLevel > g->passLevel) {
    g->passLevel = g->curLevel;
    g->save();
  }
  if (g->curLevel < GameSingleton::totalLevel) {
    // The level number moves on before the delay, so nextLevel just builds whatever curLevel names
    // by then.
    g->curLevel += 1;
    startDelay(2000, [this] { nextLevel(); });
  } else {
    startDelay(2000, [this] { endGame(); });
  }
}

void SceneGame::nextLevel() {
  buildLevel();
  startPlay();
}

void SceneGame::doReset() {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // The score must be restored before startPlay, which copies gameScore into lastScore; the other
  // way round, the failed try's points would become the new starting score.
  g->gameScore = lastScore;
  infoBox->setScore(lastScore);
  map->reset();
  // A reset can come while a question is open, so the box is closed and the info box, hidden by
  // the question, is brought back.
  queBox->hide();
  infoBox->setVisible(true);
  startPlay();
}

void SceneGame::endGame() {
  GameController::I()->showBox<BoxEnd>();
  GameManager::I()->stopSound("nbk.s_bg");
  GameManager::I()->startBoxSound("win");
}

void SceneGame::onReset(rt::MouseEvent&) {
  if (!GameManager::I()->canClick) return;
  doReset();
}

void SceneGame::onQuit(rt::MouseEvent&) {
  // Unlike the menu scenes' buttons, this one obeys the gate: there is no quitting during the
  // count-in or while a finished level waits for its next step.
  if (!GameManager::I()->canClick) return;
  GameManager::I()->startBoxSound("click");
  GameController::I()->showScene<SceneCover>();
}

void SceneGame::destory() {
  if (destored) return;
  rt::Ref<SceneGame> self(this);
  GameManager::I()->stopSound("nbk.s_bg");
  // The parts are torn down while the scene's base is still whole; the base goes last.
  reset_btn->destory();
  quit_btn->destory();
  queBox->destory();
  infoBox->destory();
  if (map) map->destory();
  UISceneBase::destory();
}

}  // namespace games::nubbick
