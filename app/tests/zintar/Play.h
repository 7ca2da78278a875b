#pragma once
// A player for the bubble-and-cannon game that reads the question box to find
// the right or a wrong bubble and taps it on the stage, and a referee that
// checks every arriving shot against the scoring rules.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/SceneManager.h"
#include "games/zintar/GameSingleton.h"
#include "games/zintar/SceneGame.h"
#include "rt/display/Stage.h"

namespace znttest {

using games::zintar::Bubble;
using games::zintar::GameSingleton;
using games::zintar::SceneGame;

inline SceneGame* playScene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

// The waiting bubble with the right answer, or with a wrong one; null when none.
inline Bubble* findBubble(SceneGame* s, bool right) {
  if (!s) return nullptr;
  for (auto& b : s->bubbleList)
    if (b->status() == 1 && s->queBox->isRight(b->id) == right) return b.get();
  return nullptr;
}

// Records each arriving shot before the scene judges it and checks the judgement after.
class Referee {
 public:
  Referee() {
    auto bus = framework::event::GameEventDispatcher::I();
    ids_[0] = bus->addEventListener(
        GameSingleton::HIT_TARGET, [this](rt::Event& e) { before(e); }, false, 100);
    ids_[1] = bus->addEventListener(
        GameSingleton::HIT_TARGET, [this](rt::Event& e) { after(e); }, false, -100);
  }
  ~Referee() {
    if (auto* bus = framework::event::GameEventDispatcher::peek())
      for (auto id : ids_) bus->removeEventListener(id);
  }
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;
  int rights = 0, wrongs = 0, late = 0;
  std::vector<std::string> faults;

 private:
  void before(rt::Event& e) {
    bubble_ = static_cast<framework::event::GameEvent&>(e).data.ref<Bubble>();
    scene_ = playScene();
    score_ = GameSingleton::I()->gameScore;
    over_ = scene_ && scene_->isOver;
    right_ = scene_ && bubble_ && scene_->queBox->isRight(bubble_->id);
    question_ = scene_ ? scene_->queBox->queVO.question : "";
  }
  void after(rt::Event&) {
    auto fault = [&](const std::string& s) { faults.push_back(s + " (" + question_ + ")"); };
    const int d = GameSingleton::I()->difficulty;
    const int now = GameSingleton::I()->gameScore;
    if (over_) {
      ++late;
      if (now != score_ || bubble_->status() != 2) fault("a shot after time-up changed something");
      if (scene_->bullet) fault("a late shell stayed on screen");
      return;
    }
    if (scene_->bullet) fault("the shell was not taken back");
    if (right_) {
      ++rights;
      if (now != score_ + 10 * d) fault("right scored " + std::to_string(now - score_));
      if (bubble_->status() != 3 || scene_->dudu->status() != 2 || !scene_->showHB || scene_->canShoot)
        fault("a right answer did not burst, cheer and wait");
    } else {
      ++wrongs;
      if (now != std::max(0, score_ - 5 * d)) fault("wrong scored " + std::to_string(now - score_));
      if (bubble_->status() != 4 || scene_->dudu->status() != 3 || !scene_->canShoot || scene_->showHB)
        fault("a wrong answer did not burst and let the child try again");
      if (scene_->queBox->queVO.question != question_) fault("a wrong answer changed the question");
    }
  }
  rt::ListenerId ids_[2] = {0, 0};
  rt::Ref<Bubble> bubble_;
  SceneGame* scene_ = nullptr;
  int score_ = 0;
  bool over_ = false, right_ = false;
  std::string question_;
};

// Plays through stage pointer calls; frames(n) advances the app.
class Player {
 public:
  Player(rt::Stage& stage, std::function<void(int)> frames) : stage_(stage), frames_(std::move(frames)) {}
  int shots = 0;

  // Where a bubble's centre is on the stage.
  rt::Point at(Bubble* b) const { return b->parent()->localToGlobal(b->position()); }
  void tap(Bubble* b) {
    rt::Point p = at(b);
    stage_.pointerDown(p.x, p.y);
    stage_.pointerUp(p.x, p.y);
  }
  // Taps the right (or a wrong) bubble and waits until the child may shoot
  // again: the next question after a right answer, the same after a wrong one.
  bool answer(bool right) {
    SceneGame* s = playScene();
    Bubble* b = findBubble(s, right);
    if (!s || s->isOver || !b) return false;
    tap(b);
    ++shots;
    for (int i = 0; i < 24 * 5; ++i) {
      frames_(1);
      s = playScene();
      if (!s || s->isOver || (s->canShoot && s->cannon->status() == 1 && !s->bullet)) break;
    }
    return true;
  }

 private:
  rt::Stage& stage_;
  std::function<void(int)> frames_;
};

}  // namespace znttest
