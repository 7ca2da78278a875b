#pragma once
// A player for the falling-bones game that reads the bone being answered and
// types the right (or a wrong) number on the keypad through the stage, and a
// referee that checks every answer against the rules.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/SceneManager.h"
#include "games/wobbin/GameSingleton.h"
#include "games/wobbin/SceneGame.h"
#include "rt/display/Stage.h"

namespace wbntest {

using games::wobbin::Bone;
using games::wobbin::Calculator;
using games::wobbin::GameSingleton;
using games::wobbin::SceneGame;

inline SceneGame* playScene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

// Checks each answer: the bone it hits, the counts, the score, the sound and the keypad.
class Referee {
 public:
  Referee() {
    auto bus = framework::event::GameEventDispatcher::I();
    ids_[0] = bus->addEventListener(
        GameSingleton::ANSWER, [this](rt::Event& e) { before(e); }, false, 100);
    ids_[1] = bus->addEventListener(
        GameSingleton::ANSWER, [this](rt::Event& e) { after(e); }, false, -100);
  }
  ~Referee() {
    if (auto* bus = framework::event::GameEventDispatcher::peek())
      for (auto id : ids_) bus->removeEventListener(id);
  }
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;
  int rights = 0, wrongs = 0, unanswered = 0;
  std::vector<std::string> faults;

 private:
  void before(rt::Event& e) {
    n_ = static_cast<int>(static_cast<framework::event::GameEvent&>(e).data.toInt());
    scene_ = playScene();
    bone_ = scene_ ? scene_->selectedBone : nullptr;
    rt::Ref<GameSingleton> g = GameSingleton::I();
    score_ = g->gameScore;
    right_ = g->rightCount;
    wrong_ = g->wrongCount;
    text_ = scene_ ? scene_->calculator->text() : "";
    if (bone_ && bone_.get() != Bone::lowestAnswerable())
      faults.push_back("the glowing bone is not the lowest in reach");
    if (bone_ && !bone_->selected()) faults.push_back("the bone answered does not glow");
  }
  void after(rt::Event&) {
    auto fault = [&](const std::string& s) {
      faults.push_back(s + " (" + (bone_ ? bone_->queVO.question : "-") + ")");
    };
    rt::Ref<GameSingleton> g = GameSingleton::I();
    if (!bone_) {
      ++unanswered;
      if (g->gameScore != score_ || g->rightCount != right_ || g->wrongCount != wrong_)
        fault("nothing to answer changed the counts");
      if (scene_->calculator->text() != text_) fault("nothing to answer cleared the keypad");
      return;
    }
    const int d = g->difficult;
    if (n_ == bone_->queVO.answer) {
      ++rights;
      if (g->rightCount != right_ + 1 || g->wrongCount != wrong_) fault("a right answer was not counted");
      if (g->gameScore != score_ + 10 * d) fault("right scored " + std::to_string(g->gameScore - score_));
      if (bone_->status() != 4) fault("a right bone did not drop");
    } else {
      ++wrongs;
      if (g->wrongCount != wrong_ + 1 || g->rightCount != right_) fault("a wrong answer was not counted");
      if (g->gameScore != std::max(0, score_ - 5 * d)) fault("wrong scored " + std::to_string(g->gameScore - score_));
      if (bone_->status() != 3) fault("a wrong bone did not fade");
    }
    if (bone_->selected()) fault("the answered bone still glows");
    if (scene_->selectedBone.get() != Bone::lowestAnswerable()) fault("the next bone was not announced");
    if (!scene_->calculator->text().empty()) fault("the keypad kept its text");
  }
  rt::ListenerId ids_[2] = {0, 0};
  rt::Ref<Bone> bone_;
  SceneGame* scene_ = nullptr;
  int n_ = 0, score_ = 0, right_ = 0, wrong_ = 0;
  std::string text_;
};

// Plays through stage pointer calls; frames(n) advances the app.
class Player {
 public:
  Player(rt::Stage& stage, std::function<void(int)> frames) : stage_(stage), frames_(std::move(frames)) {}
  int answers = 0;

  void tap(rt::DisplayObject* o) {
    rt::Rectangle r = o->getBounds(&stage_);
    stage_.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    stage_.pointerUp(r.x + r.width / 2, r.y + r.height / 2);
  }
  // Types a number's digits, one tap a key.
  void type(const std::string& digits) {
    Calculator* c = playScene()->calculator.get();
    for (char ch : digits) tap(c->numList[static_cast<std::size_t>(ch - '0')]->content.get());
  }
  void ok() { tap(playScene()->calculator->ok_btn->content.get()); }
  void del() { tap(playScene()->calculator->deleteOne_btn->content.get()); }
  // Waits for a bone to answer, then types the right number (or a wrong one)
  // and confirms. False once the play is over.
  bool answer(bool right) {
    SceneGame* s = playScene();
    for (int i = 0; i < 24 * 8 && s && !s->isOver && !s->selectedBone; ++i) {
      frames_(1);
      s = playScene();
    }
    if (!s || s->isOver || !s->selectedBone) return false;
    const int a = s->selectedBone->queVO.answer;
    type(std::to_string(right ? a : a + 1));
    ok();
    ++answers;
    frames_(1);
    return true;
  }

 private:
  rt::Stage& stage_;
  std::function<void(int)> frames_;
};

}  // namespace wbntest
