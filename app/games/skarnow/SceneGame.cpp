/*
 * Runs one play from the count-in to the end scene, driven by events: fish are placed, bullets
 * launched and hits settled in the handlers. build() resets the shared state, and the count-in's
 * callback starts the clock, the first question and the fish creator. A full damage gauge and the
 * end of the time both go through stopPlay(), which sets isOver so that the handlers ignore later
 * events, and endLater(), which opens the end scene after three seconds. The fish and bullet lists
 * are static, so they are emptied both on build and on teardown.
 */
#include "games/skarnow/SceneGame.h"

#include <algorithm>
#include <cmath>

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/skarnow/Bullet.h"
#include "games/skarnow/EffectQue.h"
#include "games/skarnow/Fish.h"
#include "games/skarnow/GameSingleton.h"
#include "games/skarnow/SceneEnd.h"
#include "games/skarnow/ShowFishVO.h"
#include "games/wordkit/SoundPlayer.h"

namespace games::skarnow {

using framework::display::ui::Skin;
using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;
using wordkit::SoundPlayer;

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  Fish::list.clear();
  Bullet::list.clear();
  GameSingleton::I()->reset();
  hp = framework::utils::create<HP>(Skin(child<rt::DisplayObject>("hp")));
  // The damage that loses the play; onAttackDudu() compares curTime() with it.
  hp->totalTime = 100;
  timer = framework::utils::create<framework::display::ui::Clock>(Skin(child<rt::DisplayObject>("timer")));
  timer->totalTime = GameSingleton::totalTime;
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->spacing = 23;
  uiScore->setPro(0, 0, 1.2, 1.2);
  uiScore->align = framework::display::ui::UIScore::ALIGN_CENTER;
  uiScore->setScore(0);
  dudu = framework::utils::create<Dudu>(Skin(child<rt::DisplayObject>("dudu")), child<rt::DisplayObject>("clickHot"));
  range = GameManager::getBoundsByClip(child<rt::DisplayObject>("range"));
  // Closes the input that the base build opened; startPlay() opens it again after the count-in.
  GameManager::I()->canClick = false;
  GameController::I()->readyStart(guard(this, [this] { startPlay(); }));
  GameManager::I()->startBGSound("skn.s_bg");
}

rt::DisplayObjectContainer* SceneGame::containerFish() const {
  return child<rt::DisplayObjectContainer>("containerFish");
}

rt::DisplayObjectContainer* SceneGame::containerBullet() const {
  return child<rt::DisplayObjectContainer>("containerBullet");
}

// The base build calls this before hp, timer and dudu are made, so the events handled here must
// not be sent until build() has finished.
void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameEvent::TIME_OVER, &SceneGame::onTimeOver);
  addListener(GameSingleton::SHOW_FISH, &SceneGame::onShowFish);
  addListener(GameSingleton::SHOOT, &SceneGame::onShoot);
  addListener(GameSingleton::ATTACK_DUDU, &SceneGame::onAttackDudu);
  addListener(GameSingleton::ATTACK_FISH, &SceneGame::onAttackFish);
}

void SceneGame::startPlay() {
  started_ = true;
  GameManager::I()->canClick = true;
  timer->startTimer();
  // The question comes before the creator, whose constructor sends the first wave at once:
  // onShowFish() needs queVO to be able to give a fish the asked word.
  askQuestion();
  fishCreator = rt::make<FishCreator>(range);
}

void SceneGame::askQuestion() {
  queVO = GameSingleton::I()->queCreator->getQuestion();
  GameController::I()->showEffect(framework::utils::classOf<EffectQue>());
  if (queVO) SoundPlayer::I()->play(queVO->englishSoundUrl);
}

void SceneGame::onShowFish(GameEvent& e) {
  if (isOver) return;
  rt::Ref<GameSingleton> g = GameSingleton::I();
  for (const rt::Value& v : e.data.asList()) {
    // Fish above the limit are dropped, not kept for later: with 7 on screen, a wave of three adds
    // one and loses two.
    if (Fish::list.size() >= static_cast<std::size_t>(GameSingleton::maxFishCount)) break;
    auto* vo = v.as<ShowFishVO>();
    if (!vo) continue;
    rt::Ref<Fish> fish = g->getFish(vo->fishID);
    fish->setPosition(vo->position);
    fish->init(vo->speed, g->randQue(queVO), range);
    containerFish()->addChild(fish->content);
  }
}

void SceneGame::onShoot(GameEvent& e) {
  if (isOver) return;
  GameManager::I()->startSound("skn.s_shoot");
  double rot = e.data["rotation"].toNumber();
  double r = framework::utils::MyMaths::aToR(rot);
  rt::Ref<Bullet> b = GameSingleton::I()->getBullet();
  // The bullet starts 170 pixels from the warrior along the line of fire; at rotation 0 that is
  // 170 to the right at the same height.
  b->setX(dudu->x() + std::cos(r) * 170);
  b->setY(dudu->y() + std::sin(r) * 170);
  b->init(e.data["power"].toNumber(), rot);
  containerBullet()->addChild(b->content);
}

void SceneGame::onAttackFish(GameEvent& e) {
  if (isOver) return;
  rt::Ref<Fish> fish = e.data["fish"].ref<Fish>();
  rt::Ref<Bullet> bullet = e.data["bullet"].ref<Bullet>();
  if (!fish || !bullet) return;
  fish->hp -= bullet->power;
  if (fish->hp > 0) {
    GameManager::I()->startSound("skn.s_hurt");
    fish->retreat(bullet->rotation(), bullet->power);
  } else if (queVO && fish->wordVO == queVO) {
    GameManager::I()->startSound("skn.s_right");
    // The reward grows with the number of fish on screen, so it is worked out before they are
    // destroyed: five fish give 500.
    addScore(GameSingleton::addScoreCount * static_cast<int>(Fish::list.size()), fish->position());
    // The loop runs over a copy, so it stays valid if a status change takes a fish out of the
    // shared list.
    std::vector<rt::Ref<Fish>> all = Fish::list;
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->setStatus(3);
    // Until the next question, destroyed fish score as ordinary kills and new fish get a plain
    // random word.
    queVO = nullptr;
    startDelay(1000, [this] { askQuestion(); });
  } else {
    addScore(fish->score, fish->position());
    GameManager::I()->startSound("skn.s_kill");
    fish->setStatus(3);
  }
}

void SceneGame::addScore(int d, rt::Point at) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->gameScore = std::max(0, g->gameScore + d);
  uiScore->setScore(g->gameScore, 0, true, 1);
  GameController::I()->showScoreEffect(content.get(), d, at);
}

void SceneGame::onAttackDudu(GameEvent& e) {
  if (isOver) return;
  // Damage goes in negated, and curTime() is then read as the total taken so far.
  hp->addTime(-static_cast<int>(e.data.toInt()));
  hp->startQuake();
  if (hp->curTime() >= hp->totalTime) {
    GameManager::I()->startSound("skn.s_be_kill");
    GameSingleton::I()->win = false;
    stopPlay();
    endLater();
  } else {
    GameManager::I()->startSound("skn.s_be_hurt");
  }
}

void SceneGame::onTimeOver(rt::Event&) {
  if (isOver) return;
  GameSingleton::I()->win = true;
  // Play is stopped before the fish are destroyed, so attack events sent from here on no longer
  // change score or damage.
  stopPlay();
  std::vector<rt::Ref<Fish>> all = Fish::list;
  for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->setStatus(3);
  endLater();
}

void SceneGame::stopPlay() {
  isOver = true;
  GameManager::I()->canClick = false;
  if (fishCreator) fishCreator->destory();
  timer->stopTimer();
  // Cancels a next question that is still waiting. endLater() has to follow stopPlay(), or its own
  // delay would be cancelled here as well.
  clearDelay();
  dudu->setStatus(1);
}

void SceneGame::endLater() {
  startDelay(3000, [] { GameController::I()->showScene<SceneEnd>(); });
}

void SceneGame::pauseGame() {
  GameSingleton::I()->pause = true;
  timer->stopTimer();
  if (SoundPlayer::exists()) SoundPlayer::I()->pause();
  // The creator is missing during the count-in, and a pause can come that early.
  if (fishCreator) fishCreator->setPause(true);
  for (auto& f : Fish::list) f->setPause(true);
  for (auto& b : Bullet::list) b->setPause(true);
  dudu->setPause(true);
}

void SceneGame::resumeGame() {
  GameSingleton::I()->pause = false;
  if (fishCreator) fishCreator->setPause(false);
  for (auto& f : Fish::list) f->setPause(false);
  for (auto& b : Bullet::list) b->setPause(false);
  dudu->setPause(false);
  // Only a running play has a clock to go on with.
  if (playing()) timer->startTimer();
  if (SoundPlayer::exists()) SoundPlayer::I()->resume();
}

void SceneGame::destory() {
  if (destored) return;
  // Keeps the scene alive to the end of this method, even if a call below drops the last other
  // reference.
  rt::Ref<SceneGame> self(this);
  GameManager::I()->stopSound("skn.s_bg");
  if (fishCreator) fishCreator->destory();
  fishCreator.reset();
  // Moving the fish out leaves the shared list empty, so a dispose() that edits that list cannot
  // disturb the loop. The bullets are handled the same way.
  std::vector<rt::Ref<Fish>> fish = std::move(Fish::list);
  for (auto it = fish.rbegin(); it != fish.rend(); ++it) (*it)->dispose();
  std::vector<rt::Ref<Bullet>> shells = std::move(Bullet::list);
  for (auto it = shells.rbegin(); it != shells.rend(); ++it) (*it)->dispose();
  Fish::list.clear();
  Bullet::list.clear();
  timer->destory();
  hp->destory();
  dudu->destory();
  uiScore->destory();
  SoundPlayer::destory();
  UISceneBase::destory();
}

}  // namespace games::skarnow
