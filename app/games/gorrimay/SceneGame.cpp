/*
 * Runs the levels of the play. layout fills the layer with pigs and wings, startLevel opens
 * clicks, and the wings' drag events come back to onStartDrag and onStopDrag, where the drop is
 * judged, scored and either attached or sent back. Pigs with both wings leave by themselves and
 * report through FLY_OUT; the last one triggers levelDone, which lays out the next level or shows
 * the end scene. GameSingleton holds the score, the pause flag and the word groups shared with the
 * pigs.
 */
#include "games/gorrimay/SceneGame.h"

#include <algorithm>

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/gorrimay/GameSingleton.h"
#include "games/gorrimay/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"

namespace games::gorrimay {

using framework::display::ui::UIScore;
using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::utils::MyMaths;
using wordkit::SoundPlayer;

namespace {
rt::Ref<UIScore> scoreIn(rt::DisplayObjectContainer* holder, const char* digits) {
  return rt::make<UIScore>(holder, std::string(digits));
}
}  // namespace

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->reset();
  g->win = false;
  // Five levels; a unit with fewer groups plays the ones it has.
  totalStep = static_cast<int>(std::min<std::size_t>(GameSingleton::totalStep, g->wordList.size()));
  uiScore = scoreIn(child<rt::DisplayObjectContainer>("score_mc"), "b_num1");
  uiLevel = scoreIn(child<rt::DisplayObjectContainer>("level_mc"), "b_num2");
  uiTargetLevel = scoreIn(child<rt::DisplayObjectContainer>("targetLevel_mc"), "b_num2");
  uiScore->setScore(0);
  uiLevel->setScore(1);
  uiTargetLevel->setScore(totalStep);
  step = 1;
  // Clicks close again after the base build, so no wing can be picked up until startLevel runs at
  // the end of the ready sequence.
  GameManager::I()->canClick = false;
  layout();
  GameController::I()->readyStart(guard(this, [this] { startLevel(); }));
  GameManager::I()->startBGSound("grm.s_bg");
}

rt::DisplayObjectContainer* SceneGame::containerPig() const {
  return child<rt::DisplayObjectContainer>("containerPig");
}

void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameSingleton::START_DRAG_WING, &SceneGame::onStartDrag);
  addListener(GameSingleton::STOP_DRAG_WING, &SceneGame::onStopDrag);
  addListener(GameSingleton::FLY_OUT, &SceneGame::onFlyOut);
}

void SceneGame::layout() {
  uiLevel->setScore(step);
  // The old level goes before the range check, so a step without a group leaves an empty layer and
  // empty lists.
  clearLevel();
  rt::Ref<GameSingleton> g = GameSingleton::I();
  if (step < 1 || step > static_cast<int>(g->wordList.size())) return;
  auto records = MyMaths::randomAry(g->wordList[static_cast<std::size_t>(step - 1)]);
  // The cut comes before the pieces are collected, so wings are made just for the pigs that
  // appear. A group of six characters gives four pigs and eight wings.
  if (records.size() > MAX_PIGS) records.resize(MAX_PIGS);
  std::vector<std::string> initials, finals;
  for (auto& r : records) {
    initials.push_back(r->sheng);
    finals.push_back(r->yun);
  }
  // Initials and finals are shuffled apart from each other, so a wing's place says nothing about
  // the pig it belongs to.
  initials = MyMaths::randomAry(initials);
  finals = MyMaths::randomAry(finals);
  rt::DisplayObjectContainer* layer = containerPig();
  auto rnd = [](double a, double b) { return MyMaths::getRandom(a, b, true); };
  int j = 0;
  for (std::size_t k = 0; k < records.size(); ++k) {
    rt::Ref<Pig> pig = g->getPig();
    pig->init(records[k]);
    // This has to follow init, which clears the pig's own pause flag.
    pig->setPause(g->pause);
    // Four pigs stand at x 147, 390, 633 and 876.
    pig->setPosition({147 + 243.0 * static_cast<double>(k), rnd(220, 320)});
    layer->addChild(pig->content);
    pigList.push_back(pig);
    for (int kind : {1, 2}) {
      rt::Ref<Wing> wing = g->getWing(kind);
      // j counts wings across all pigs, so initials and finals alternate from x 77 in steps of
      // 126; the eighth wing lands at 959.
      wing->init(kind == 1 ? initials[k] : finals[k], {77 + 126.0 * j++, rnd(637, 695)});
      layer->addChild(wing->content);
      wingList.push_back(wing);
    }
  }
}

void SceneGame::startLevel() {
  playing_ = true;
  GameManager::I()->startSound("grm.s_level");
  GameManager::I()->canClick = true;
  // Without pigs no FLY_OUT would ever arrive to end the level. With an empty word list totalStep
  // is 0, so this leads straight to the end scene.
  if (pigList.empty()) levelDone();  // nothing to play on this level
}

void SceneGame::clearLevel() {
  // The lists are emptied before anything is disposed of, so each object is released once. Flown
  // pigs have already left pigList, while attached wings are still in wingList and return to their
  // pool here.
  std::vector<rt::Ref<Pig>> pigs = std::move(pigList);
  std::vector<rt::Ref<Wing>> wings = std::move(wingList);
  pigList.clear();
  wingList.clear();
  for (auto it = pigs.rbegin(); it != pigs.rend(); ++it) (*it)->dispose();
  for (auto it = wings.rbegin(); it != wings.rend(); ++it) (*it)->dispose();
}

void SceneGame::onStartDrag(GameEvent& e) {
  rt::Ref<Wing> wing = e.data.ref<Wing>();
  rt::DisplayObjectContainer* layer = containerPig();
  // The held wing moves to the top of the layer so that it is drawn over the pigs and other wings.
  if (wing && wing->content->parent() == layer) layer->setChildIndex(wing->content.get(), layer->numChildren() - 1);
  GameManager::I()->startBoxSound("click2");
}

void SceneGame::onStopDrag(GameEvent& e) {
  rt::Ref<Wing> wing = e.data.ref<Wing>();
  if (!wing) return;
  Drop d = Drop::judge(*wing, pigList);
  switch (d.verdict) {
    case Drop::Verdict::Right:
      addScore(GameSingleton::addScoreCount, d.pig->position());
      GameManager::I()->startSound("grm.s_right_one");
      d.pig->addWing(wing);
      // The pig shows the piece in its own slot from now on; the dragged wing just leaves the
      // display.
      if (wing->content->parent()) wing->content->parent()->removeChild(wing->content.get());
      break;
    case Drop::Verdict::Wrong:
      addScore(GameSingleton::subScoreCount, d.pig->position());
      GameManager::I()->startSound("grm.s_wrong");
      // The pig returns to rest by itself when this animation is nearly over.
      d.pig->setStatus(2);
      wing->goBack();
      break;
    case Drop::Verdict::Miss:
      GameManager::I()->startBoxSound("click2");
      wing->goBack();
      break;
  }
}

void SceneGame::addScore(int d, rt::Point at) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // The total never drops below zero, but the effect shows the full change: a score of 3 with d =
  // -5 becomes 0 and displays -5.
  g->gameScore = std::max(0, g->gameScore + d);
  uiScore->setScore(g->gameScore, 0, true, 1);
  GameController::I()->showScoreEffect(content.get(), d, at);
}

void SceneGame::onFlyOut(GameEvent& e) {
  rt::Ref<Pig> pig = e.data.ref<Pig>();
  auto it = std::find(pigList.begin(), pigList.end(), pig);
  // Only a pig still listed counts, so a repeated event cannot finish the level twice.
  if (it == pigList.end()) return;
  pigList.erase(it);
  if (pigList.empty()) levelDone();
}

void SceneGame::levelDone() {
  playing_ = false;
  GameManager::I()->canClick = false;
  ++step;
  // step has already moved on: after the fifth of five levels it is 6, which is past totalStep.
  if (isOver()) {
    GameSingleton::I()->win = true;
    startDelay(2000, [] { GameController::I()->showScene<SceneEnd>(); });
  } else {
    // Later levels skip the ready sequence. Clicks stay closed through the delay until startLevel
    // opens them.
    startDelay(1000, [this] {
      layout();
      startLevel();
    });
  }
}

void SceneGame::pauseGame() {
  // The shared flag halts the pigs' movement in update, while setPause holds their animations and
  // take-off timers; both are needed.
  GameSingleton::I()->pause = true;
  for (auto& p : pigList) p->setPause(true);
  if (SoundPlayer::exists()) SoundPlayer::I()->pause();
}

void SceneGame::resumeGame() {
  GameSingleton::I()->pause = false;
  for (auto& p : pigList) p->setPause(false);
  if (SoundPlayer::exists()) SoundPlayer::I()->resume();
}

void SceneGame::destory() {
  if (destored) return;
  rt::Ref<SceneGame> self(this);
  playing_ = false;
  GameManager::I()->stopSound("grm.s_bg");
  // Pigs and wings leave the layer for their pools before the base class tears the scene down.
  clearLevel();
  for (auto* s : {&uiScore, &uiLevel, &uiTargetLevel}) (*s)->destory();
  SoundPlayer::destory();
  UISceneBase::destory();
}

}  // namespace games::gorrimay
