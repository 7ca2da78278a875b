#pragma once
// A player for the mosquito game that reads the game state to find the right
// mosquito (the one carrying the question box's record), taps it through the
// stage and checks every answer against the scoring rules.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/manager/GameManager.h"
#include "framework/manager/SceneManager.h"
#include "games/mizzard/GameSingleton.h"
#include "games/mizzard/Mosquito.h"
#include "games/mizzard/SceneGame.h"
#include "rt/display/Stage.h"

namespace mzdtest {

using games::mizzard::GameSingleton;
using games::mizzard::Mosquito;
using games::mizzard::SceneGame;

inline SceneGame* playScene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

// The mosquito carrying the asked record, or the k-th of the others.
inline Mosquito* pick(SceneGame* s, bool right, int k = 0) {
  if (!s) return nullptr;
  for (auto& m : s->mosquitoes) {
    bool isRight = m->wordVO == s->queBox->wordVO;
    if (isRight == right && k-- == 0) return m.get();
  }
  return nullptr;
}

class Player {
 public:
  Player(rt::Stage& stage, std::function<void(int)> frames) : stage_(stage), frames_(std::move(frames)) {}
  int taps = 0;
  std::vector<std::string> faults;

  // Frames until the question takes an answer; false when play is over.
  bool waitOpen(int maxFrames = 24 * 20) {
    for (int i = 0; i < maxFrames; ++i) {
      SceneGame* s = playScene();
      if (!s) return false;
      if (s->answerOpen() && framework::manager::GameManager::I()->canClick) return true;
      frames_(1);
    }
    return false;
  }

  void tap(Mosquito* m) {
    rt::Rectangle r = m->content->getBounds(&stage_);
    double x = r.x + r.width / 2, y = r.y + r.height / 2;
    stage_.pointerDown(x, y);
    stage_.pointerUp(x, y);
    ++taps;
  }

  // Waits for the question, taps a right or a wrong mosquito and waits until
  // the answer has been played out; checks the counters and the score.
  bool answer(bool right, int k = 0) {
    if (!waitOpen()) return false;
    SceneGame* s = playScene();
    Mosquito* m = pick(s, right, k);
    if (!m) {
      faults.push_back(std::string("no ") + (right ? "right" : "wrong") + " mosquito at step " +
                       std::to_string(s->step));
      return false;
    }
    int score = GameSingleton::I()->gameScore, r = s->rightCount, w = s->wrongCount, step = s->step;
    tap(m);
    auto fault = [&](const std::string& f) { faults.push_back(f + " at step " + std::to_string(step)); };
    if (right) {
      for (int i = 0; i < 24 * 20 && playScene() == s && s->step == step; ++i) frames_(1);
      if (playScene() != s) return fault("the scene left before the insecticide"), false;
      if (s->rightCount != r + 1 || s->wrongCount != w) fault("right counter");
      if (GameSingleton::I()->gameScore != score + GameSingleton::addScoreCount) fault("right score");
      for (auto& mm : s->mosquitoes)
        if (mm->status() != Mosquito::DYING) fault("a mosquito lives on after the right answer");
    } else {
      for (int i = 0; i < 24 * 20 && s->wrongCount == w; ++i) frames_(1);
      if (s->wrongCount != w + 1 || s->rightCount != r) fault("wrong counter");
      if (GameSingleton::I()->gameScore != std::max(0, score + GameSingleton::subScoreCount)) fault("wrong score");
      if (s->step != step) fault("a wrong answer moved on");
      if (!waitOpen()) fault("the question never opened again");
      else if (m->status() != Mosquito::WAITING || m->position() != m->spawn) fault("the mosquito is not back");
    }
    return true;
  }

 private:
  rt::Stage& stage_;
  std::function<void(int)> frames_;
};

}  // namespace mzdtest
