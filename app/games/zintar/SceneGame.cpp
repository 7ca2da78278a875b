/*
 * Runs one play as a loop of events. After the count-in startStep() shows a question and opens
 * shooting; SELECT_BUBBLE turns the cannon, FIRE launches the shell and HIT_TARGET judges the
 * bubble. A right hit starts a wait that leads to nextQuestion() and back to startStep(), while a
 * wrong one just reopens shooting. canShoot, isOver and the two optional members bullet and showHB
 * hold the state between these events. TIME_OVER sets isOver, which makes the later handlers
 * return early, and end() opens the result box.
 */
#include "games/zintar/SceneGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/display/effect/FlyBase.h"
#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/zintar/BoxEnd.h"
#include "games/zintar/GameSingleton.h"

namespace games::zintar {

using framework::display::ui::Skin;
using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::utils::create;

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  // The singleton outlives the scene, so score and pause flag of an earlier play have to be
  // cleared before the score display is set up.
  GameSingleton::I()->reset();
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->spacing = 23;
  uiScore->setPro(0, 0, 1.3);
  uiScore->setScore(0);
  timer = create<framework::display::ui::Clock2>(Skin(child<rt::DisplayObject>("timer")), "b_num2", 23, true);
  timer->setTotalTime(GameSingleton::totalTime);
  dudu = create<Dudu>(Skin(child<rt::DisplayObject>("dudu")));
  cannon = create<Cannon>(Skin(child<rt::DisplayObject>("cannon")));
  queBox = create<QueBox>(Skin(child<rt::DisplayObject>("queBox")));
  for (int id = 1; id <= 4; ++id) {
    const std::string n = std::to_string(id);
    bubbleList.push_back(
        create<Bubble>(Skin(child<rt::DisplayObject>("bubble" + n)), Skin(child<rt::DisplayObject>("target" + n)), id));
  }
  // Shuts the clicks that the base build has just opened; startStep() opens them again after the
  // count-in.
  GameManager::I()->canClick = false;
  for (auto& b : bubbleList) b->setStatus(1);
  GameController::I()->readyStart(guard(this, [this] { startStep(); }));
  GameManager::I()->startBGSound("znt.s_bg");
}

rt::DisplayObjectContainer* SceneGame::containerBullet() const {
  return child<rt::DisplayObjectContainer>("containerBullet");
}

void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameEvent::TIME_OVER, &SceneGame::onTimeOver);
  addListener(GameSingleton::SELECT_BUBBLE, &SceneGame::onSelect);
  addListener(GameSingleton::FIRE, &SceneGame::onFire);
  addListener(GameSingleton::HIT_TARGET, &SceneGame::onHit);
}

// After the count-in, and again for every further question.
void SceneGame::startStep() {
  // Set here and not in build(), so that playing() is false during the count-in and a resume at
  // that time does not start the clock early.
  started_ = true;
  canShoot = true;
  GameManager::I()->startSound("znt.s_next");
  GameManager::I()->canClick = true;
  timer->startTimer();
  queBox->showQuestion();
}

void SceneGame::nextQuestion() {
  // Usually called by this very wait; clearing it first leaves showHB empty while the new question
  // runs.
  dropWait();
  // The last question's score labels end with it: none stays over a new bubble.
  framework::display::effect::FlyBase::finishAll(content.get());
  for (auto& b : bubbleList) b->setStatus(1);
  startStep();
}

void SceneGame::dropWait() {
  if (!showHB) return;
  // The member is emptied before destory() runs, and the local reference keeps the heartbeat alive
  // until the function returns.
  rt::Ref<framework::utils::Heartbeat> hb = std::move(showHB);
  showHB = nullptr;
  hb->destory();
}

// Every return of the shell to its pool forgets it here, so it is pooled once.
void SceneGame::dropBullet() {
  if (!bullet) return;
  rt::Ref<Bullet> b = std::move(bullet);
  bullet = nullptr;
  b->dispose();
}

// A tap counts only when no shot is under way, no right answer is waiting for its successor and
// the cannon is idle (status 1).
void SceneGame::onSelect(GameEvent& e) {
  if (isOver || !canShoot || cannon->status() != 1) return;
  rt::Ref<Bubble> b = e.data.ref<Bubble>();
  if (!b) return;
  b->setStatus(2);
  // The shell flies to the tapped point, not to the bubble's centre.
  cannon->shoot(b, {mouseX(), mouseY()});
  // Stays false until a wrong hit or the next startStep(), so one question cannot be hit by two
  // shells at once.
  canShoot = false;
}

void SceneGame::onFire(GameEvent& e) {
  if (isOver) return;
  GameManager::I()->startSound("znt.s_fire");
  // The bullet member holds a single shell; one still held goes back to the pool before another is
  // taken.
  dropBullet();
  bullet = GameSingleton::I()->getBullet();
  bullet->setPosition(cannon->muzzle());
  const rt::Value& p = e.data["targetPoint"];
  bullet->run(e.data["bubble"].ref<Bubble>(), {p["x"].toNumber(), p["y"].toNumber()});
  containerBullet()->addChild(bullet->content);
}

void SceneGame::onHit(GameEvent& e) {
  // Keeps the scene alive to the end of the handler, whatever the calls below set off.
  rt::Ref<SceneGame> self(this);
  // After time-up the shell still leaves the screen; it scores nothing.
  dropBullet();
  if (isOver) return;
  rt::Ref<Bubble> b = e.data.ref<Bubble>();
  if (!b) return;
  const int d = GameSingleton::I()->difficulty;
  // The judgement uses the question still on show, which changes only in startStep(). canShoot is
  // left false in the right branch, so no second hit can score during the wait.
  if (queBox->isRight(b->id)) {
    GameManager::I()->startSound("znt.s_right");
    changeScore(GameSingleton::scoreChange(true, d), b->position());
    dudu->setStatus(2);
    b->setStatus(3);
    dropWait();
    showHB = rt::make<framework::utils::Heartbeat>(1, guard(this, [this] { nextQuestion(); }));
    // pauseGame() reaches only a wait that already exists; one made during a pause must be stopped
    // here, or the next question would come while the game stands still.
    if (GameSingleton::I()->pause) showHB->setPause(true);
  } else {
    changeScore(GameSingleton::scoreChange(false, d), b->position());
    dudu->setStatus(3);
    b->setStatus(4);
    canShoot = true;
  }
}

void SceneGame::changeScore(int v, rt::Point at) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // At difficulty 3 a wrong answer asks for -15: a score of 30 becomes 15, then 0, and stays at 0.
  g->gameScore = std::max(0, g->gameScore + v);
  uiScore->setScore(g->gameScore, 0, true, 1);
  // The label shows the change asked for, also where the score stops at 0.
  GameController::I()->showScoreEffect(content.get(), v, at);
}

void SceneGame::onTimeOver(rt::Event&) {
  if (isOver) return;
  // Set before anything else, so a shell still in flight finds it in onHit() and a repeated
  // time-over is ignored.
  isOver = true;
  GameSingleton::I()->win = true;
  GameManager::I()->canClick = false;
  // Without this a right answer just before time-up would still bring a new question.
  dropWait();
  startDelay(2000, [this] { end(); });
}

void SceneGame::end() {
  GameManager::I()->stopSound("znt.s_bg");
  GameSingleton::I()->win = true;
  GameController::I()->showBox<BoxEnd>();
}

void SceneGame::pauseGame() {
  // The flag is also read outside this method: by Dudu::update() and by onHit() for a fresh wait.
  GameSingleton::I()->pause = true;
  timer->stopTimer();
  dudu->setPause(true);
  cannon->setPause(true);
  for (auto& b : bubbleList) b->setPause(true);
  if (bullet) bullet->setPause(true);
  if (showHB) showHB->setPause(true);
}

void SceneGame::resumeGame() {
  GameSingleton::I()->pause = false;
  dudu->setPause(false);
  cannon->setPause(false);
  for (auto& b : bubbleList) b->setPause(false);
  if (bullet) bullet->setPause(false);
  if (showHB) showHB->setPause(false);
  // Only a running play has a clock to go on with.
  if (playing()) timer->startTimer();
}

void SceneGame::destory() {
  if (destored) return;
  rt::Ref<SceneGame> self(this);
  // Leaving in the middle of a play does not pass through end(), so the music is stopped here too.
  GameManager::I()->stopSound("znt.s_bg");
  dudu->destory();
  cannon->destory();
  queBox->destory();
  for (auto& b : bubbleList) b->destory();
  // The shell returns to its pool and the wait is ended before the base class takes the scene
  // down, so neither acts on a destroyed scene.
  dropBullet();
  dropWait();
  timer->destory();
  uiScore->destory();
  UISceneBase::destory();
}

}  // namespace games::zintar
