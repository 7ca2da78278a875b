#include "games/wobbin/SceneGame.h"

#include <algorithm>
#include <string>

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/wobbin/GameSingleton.h"
#include "games/wobbin/SceneEnd.h"

namespace games::wobbin {

using framework::display::ui::Skin;
using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::utils::MyMaths;

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  Bone::list.clear();
  GameSingleton::I()->reset();
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->spacing = 23;
  uiScore->setScore(0);
  timer = framework::utils::create<framework::display::ui::Clock2>(Skin(child<rt::DisplayObject>("timer")), "b_num2",
                                                                   23, true);
  timer->setTotalTime(GameSingleton::totalTime);
  calculator = framework::utils::create<Calculator>(Skin(child<rt::DisplayObject>("calculator")));
  range = GameManager::getBoundsByClip(child<rt::DisplayObject>("range"));
  GameManager::I()->canClick = false;
  GameController::I()->readyStart(guard(this, [this] { startStep(); }));
  GameManager::I()->startBGSound("wbn.s_bg");
}

rt::DisplayObjectContainer* SceneGame::containerBone() const {
  return child<rt::DisplayObjectContainer>("containerBone");
}

rt::DisplayObjectContainer* SceneGame::containerFly() const {
  return child<rt::DisplayObjectContainer>("containerFly");
}

// The glowing bone is drawn over every other bone, also over those that come after it.
void SceneGame::glowingToFront() {
  rt::DisplayObjectContainer* c = containerBone();
  if (!selectedBone || selectedBone->content->parent() != c) return;
  c->setChildIndex(selectedBone->content.get(), c->numChildren() - 1);
}

void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameEvent::TIME_OVER, &SceneGame::onTimeOver);
  addListener(GameSingleton::SELECT_BONE, &SceneGame::onSelect);
  addListener(GameSingleton::ANSWER, &SceneGame::onAnswer);
}

void SceneGame::startStep() {
  started_ = true;
  GameManager::I()->canClick = true;
  timer->startTimer();
  spawn();
}

// Called by the spawn heartbeat, which it replaces: the old one is ended here
// and nothing of it is used after.
void SceneGame::spawn() {
  dropSpawn();
  spawnSeconds_ = static_cast<int>(MyMaths::getRandom(4, 6, true));
  spawnHB = rt::make<framework::utils::Heartbeat>(spawnSeconds_, guard(this, [this] {
                                                    if (!isOver) spawn();
                                                  }));
  rt::Ref<GameSingleton> g = GameSingleton::I();
  const int n = MyMaths::probability(GameSingleton::doublePer) ? 2 : 1;
  const double w = range.bRight - range.bLeft;
  for (int i = 0; i < n; ++i) {
    rt::Ref<Bone> b = g->getBone();
    b->setX(n == 1 ? MyMaths::getRandom(range.bLeft, range.bRight, true) : range.bLeft + (i + 1) * w / 3);
    b->setY(MyMaths::getRandom(-150, -100, true));
    b->init(g->randQuestion(), range);
    containerBone()->addChild(b->content);
  }
  glowingToFront();
}

void SceneGame::dropSpawn() {
  if (!spawnHB) return;
  rt::Ref<framework::utils::Heartbeat> hb = std::move(spawnHB);
  spawnHB = nullptr;
  hb->destory();
}

void SceneGame::onSelect(GameEvent& e) {
  selectedBone = e.data.ref<Bone>();
  glowingToFront();
}

void SceneGame::onAnswer(GameEvent& e) {
  if (!selectedBone) return;  // the keypad keeps its text for the next bone
  rt::Ref<SceneGame> self(this);
  rt::Ref<Bone> b = std::move(selectedBone);
  selectedBone = nullptr;
  rt::Ref<GameSingleton> g = GameSingleton::I();
  const bool right = e.data.toInt() == b->queVO.answer;
  if (right) {
    ++g->rightCount;
    GameManager::I()->startSound("wbn.s_right");
  } else {
    ++g->wrongCount;
    GameManager::I()->startSound("wbn.s_wrong");
  }
  changeScore(GameSingleton::scoreChange(right, g->difficult), b->position());
  // The bone's new state announces the next bone to answer.
  b->setStatus(right ? 4 : 3);
  calculator->reset();
}

void SceneGame::changeScore(int v, rt::Point at) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->gameScore = std::max(0, g->gameScore + v);
  uiScore->setScore(g->gameScore, 0, true, 1);
  // The label shows the change asked for, also where the score stops at 0.
  GameController::I()->showScoreEffect(containerFly(), v, at);
}

void SceneGame::onTimeOver(rt::Event&) {
  if (isOver) return;
  GameSingleton::I()->win = true;
  isOver = true;
  GameManager::I()->canClick = false;
  timer->stopTimer();
  dropSpawn();
  startDelay(END_DELAY, [this] { end(); });
}

// Shows the end scene, which ends this one: nothing of it is used after.
void SceneGame::end() { GameController::I()->showScene<SceneEnd>(); }

void SceneGame::pauseGame() {
  timer->stopTimer();
  for (auto& b : Bone::list) b->setPause(true);
  if (spawnHB) spawnHB->setPause(true);
}

void SceneGame::resumeGame() {
  for (auto& b : Bone::list) b->setPause(false);
  if (spawnHB) spawnHB->setPause(false);
  // Only a running play has a clock to go on with.
  if (playing()) timer->startTimer();
}

void SceneGame::destory() {
  if (destored) return;
  rt::Ref<SceneGame> self(this);
  GameManager::I()->stopSound("wbn.s_bg");
  std::vector<rt::Ref<Bone>> bones = std::move(Bone::list);
  Bone::list.clear();
  for (auto it = bones.rbegin(); it != bones.rend(); ++it) (*it)->dispose();
  selectedBone = nullptr;
  dropSpawn();
  calculator->destory();
  timer->destory();
  uiScore->destory();
  UISceneBase::destory();
}

}  // namespace games::wobbin
