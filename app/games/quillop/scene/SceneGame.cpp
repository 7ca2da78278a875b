/*
 * Runs the grid play from layout to result. build() lays out cells and tiles with input shut, and
 * startPlay() opens input and starts the clock. A released tile reaches onStopDrag(), where
 * dropTarget() picks an open cell and an equal word fills it. The last match and the clock's
 * TIME_OVER both set win, then call stopPlay() and endLater(), which leads to SceneEnd. over_
 * keeps a late drop or time-over from changing a result already set.
 */
#include "games/quillop/scene/SceneGame.h"

#include <algorithm>

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/box/BoxHelp.h"
#include "games/quillop/scene/SceneEnd.h"
#include "games/quillop/utils/MapUtil.h"

namespace games::quillop::scene {

using framework::display::ui::Skin;
using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->gameScore = 0;
  // Empties the container before createMap() adds the cells to it.
  framework::utils::MyMaths::removeAllIn(containerQue());
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->spacing = 23;
  uiScore->setScore(0);
  timer = framework::utils::create<framework::display::ui::Clock2>(Skin(child<rt::DisplayObject>("timer")), "b_num2",
                                                                   23, true);
  timer->setTotalTime(GameSingleton::totalTime);
  difficult = framework::utils::create<framework::display::ui::HP>(Skin(child<rt::DisplayObject>("difficult")));
  difficult->setValue(g->difficulty);
  help_btn = framework::utils::create<framework::display::ui::UIButton>(Skin(child<rt::DisplayObject>("help_btn")));
  addListener(help_btn, rt::MouseEvent::CLICK, &SceneGame::onHelp);
  queBounds = GameManager::getBoundsByClip(child<rt::DisplayObject>("rangeQue"));
  ansBounds = GameManager::getBoundsByClip(child<rt::DisplayObject>("rangeAns"));
  // Shut until startPlay(), since the base build has opened it.
  GameManager::I()->canClick = false;
  if (g->mapVO)
    utils::MapUtil::createMap(queList, queBounds, containerQue(), ansList, ansBounds, containerAns(), *g->mapVO,
                              g->difficulty);
  GameController::I()->readyStart(guard(this, [this] { startPlay(); }));
  GameManager::I()->startBGSound("qlp.s_bg");
}

rt::DisplayObjectContainer* SceneGame::containerQue() const {
  return child<rt::DisplayObjectContainer>("containerQue");
}

rt::DisplayObjectContainer* SceneGame::containerAns() const {
  return child<rt::DisplayObjectContainer>("containerAns");
}

void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameEvent::TIME_OVER, &SceneGame::onTimeOver);
  addListener(GameSingleton::START_DRAG, &SceneGame::onStartDrag);
  addListener(GameSingleton::STOP_DRAG, &SceneGame::onStopDrag);
}

// The clock starts together with input and not in build(), so the ready start costs no play time.
void SceneGame::startPlay() {
  started_ = true;
  GameManager::I()->canClick = true;
  timer->startTimer();
}

void SceneGame::onStartDrag(GameEvent& e) {
  auto* tile = e.data.as<display::GripAns>();
  if (!tile) return;
  GameManager::I()->startSound("qlp.s_drag");
  if (rt::DisplayObjectContainer* c = tile->parent()) c->setChildIndex(tile->content.get(), c->numChildren() - 1);
  // Remembered so that onTimeOver() can end a drag still going on.
  dragGrip = rt::Ref<display::GripAns>(tile);
}

// Matched cells are left out before the search, so a tile let go over a filled cell is offered the
// nearest open one, and goes home if none is within reach.
display::GripQue* SceneGame::dropTarget(rt::Point p) const {
  std::vector<display::GripQue*> open;
  for (const auto& q : queList)
    if (!q->match) open.push_back(q.get());
  return GameManager::getMinDistanceItem(p, open, DROP_RADIUS);
}

void SceneGame::onStopDrag(GameEvent& e) {
  rt::Ref<display::GripAns> tile = e.data.ref<display::GripAns>();
  if (!tile || over_) return;
  display::GripQue* cell = dropTarget(tile->position());
  if (!cell) {
    tile->goBack();
    return;
  }
  // Words are compared, not a fixed pairing: if two open cells need the same character, either of
  // its tiles fits either cell.
  if (cell->word == tile->word) {
    GameManager::I()->startSound("qlp.s_right");
    addScore(GameSingleton::addScoreCount, cell->position());
    cell->match = true;
    tile->setPosition(cell->position());
    // The tile stays on the cell and can't be picked up again.
    tile->deleteDrag();
    // Cells shown from the start count too, since GripQue::init() marked them as matched.
    bool all = std::all_of(queList.begin(), queList.end(), [](const auto& q) { return q->match; });
    if (all) {
      GameSingleton::I()->win = true;
      // stopPlay() has to run before endLater(): its clearDelay() would otherwise cancel the delay
      // that leads to the end scene.
      stopPlay();
      endLater();
    }
  } else {
    GameManager::I()->startSound("qlp.s_wrong");
    addScore(GameSingleton::subScoreCount, cell->position());
    tile->goBack();
  }
}

// The total stops at 0 while the effect shows the full change: a wrong first drop takes 0 to -50,
// held at 0, and shows -50. A right one after it gives 100.
void SceneGame::addScore(int v, rt::Point at) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->gameScore = std::max(0, g->gameScore + v);
  uiScore->setScore(g->gameScore, 0, true, 1);
  GameController::I()->showScoreEffect(content.get(), v, at, 100);
}

void SceneGame::onTimeOver(rt::Event&) {
  // After the last match the result stands, so a time-over arriving then can't turn win to false.
  if (over_) return;
  GameSingleton::I()->win = false;
  // A tile held now stays where it is.
  if (dragGrip) dragGrip->deleteDrag();
  stopPlay();
  endLater();
}

void SceneGame::stopPlay() {
  over_ = true;
  GameManager::I()->canClick = false;
  timer->stopTimer();
  clearDelay();
}

void SceneGame::endLater() {
  startDelay(END_DELAY_MS, [] { GameController::I()->showScene<SceneEnd>(); });
}

void SceneGame::onHelp(rt::MouseEvent&) {
  if (!GameManager::I()->canClick) return;
  // Paused before the box opens; BoxHelp::close() sends RESUME_GAME as the other half.
  pauseGame();
  GameController::I()->showBox<box::BoxHelp>();
}

// Blanks the labels as well as stopping the clock, so the grid can't be read while time stands
// still. The pieces keep their words for resumeGame().
void SceneGame::pauseGame() {
  timer->stopTimer();
  for (auto& q : queList) q->setShow(false);
  for (auto& a : ansList) a->setShow(false);
}

void SceneGame::resumeGame() {
  // Only a running play has a clock to go on with.
  if (playing()) timer->startTimer();
  for (auto& a : ansList) a->setShow(true);
  for (auto& q : queList) q->setShow(true);  // unmatched cells stay empty
}

void SceneGame::destory() {
  if (destored) return;
  // Keeps the scene alive to the end of the teardown, whatever is released on the way.
  rt::Ref<SceneGame> self(this);
  help_btn->destory();
  GameManager::I()->stopSound("qlp.s_bg");
  // Both lists are emptied before any piece is disposed, so nothing called from dispose() meets a
  // half-cleared list.
  std::vector<rt::Ref<display::GripAns>> tiles = std::move(ansList);
  std::vector<rt::Ref<display::GripQue>> cells = std::move(queList);
  ansList.clear();
  queList.clear();
  for (auto& a : tiles) a->dispose();
  for (auto& q : cells) q->dispose();
  // Lets go of the last tile picked up, which dragGrip still holds after the lists are gone.
  dragGrip.reset();
  timer->destory();
  difficult->destory();
  uiScore->destory();
  UISceneBase::destory();
}

}  // namespace games::quillop::scene
