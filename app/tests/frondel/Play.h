#pragma once
// A player for the magnifier hunt: it reads the copy's numbers to find the
// right (or a wrong) one, drags the lens there through stage pointer calls
// and taps the ok button, as a child would.
#include <cmath>
#include <functional>

#include "framework/manager/BoxManager.h"
#include "framework/manager/SceneManager.h"
#include "games/frondel/GameSingleton.h"
#include "games/frondel/SceneGame.h"
#include "rt/display/Stage.h"

namespace frdtest {

using games::frondel::GameSingleton;
using games::frondel::SceneGame;
using games::frondel::WordItem;

inline SceneGame* playScene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

// A number of the copy with the right answer, or with a wrong one; null when none.
inline WordItem* findNumber(SceneGame* s, bool right) {
  if (!s || !s->map) return nullptr;
  for (auto& item : s->map->itemList)
    if ((item->count == s->wordBox->queVO.answer) == right) return item.get();
  return nullptr;
}

// Where the lens centre goes, in the scene, to read a picture point: inside
// the frame the copy shows the picture point p at P + p.
inline rt::Point lensPointFor(SceneGame* s, rt::Point p) {
  rt::Rectangle f = s->frame();
  return {f.x + p.x, f.y + p.y};
}

class Player {
 public:
  Player(rt::Stage& stage, std::function<void(int)> frames) : stage_(stage), frames_(std::move(frames)) {}

  rt::Point onStage(SceneGame* s, rt::Point scenePoint) const { return s->content->localToGlobal(scenePoint); }
  // Presses the lens at its centre, moves it in a few steps and lets go.
  void dragLens(SceneGame* s, rt::Point sceneTarget, int steps = 4) {
    rt::Point from = onStage(s, s->lensPosition()), to = onStage(s, sceneTarget);
    stage_.pointerDown(from.x, from.y);
    frames_(1);
    for (int i = 1; i <= steps; ++i) {
      stage_.pointerMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
      frames_(1);
    }
    stage_.pointerUp(to.x, to.y);
    frames_(1);
  }
  void tap(rt::DisplayObject* o) {
    rt::Rectangle r = o->getBounds(&stage_);
    stage_.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    stage_.pointerUp(r.x + r.width / 2, r.y + r.height / 2);
  }
  void pressOk(SceneGame* s) { tap(s->ok_btn->content.get()); }
  // Moves the lens onto the right (or a wrong) number and presses ok.
  bool answer(bool right) {
    SceneGame* s = playScene();
    if (!s || !s->questionOpen()) return false;
    WordItem* item = findNumber(s, right);
    if (!item) return false;
    dragLens(s, lensPointFor(s, item->position()));
    pressOk(s);
    ++answers;
    return true;
  }
  // Frames until a question is open again, the play is over or a box shows.
  void waitForQuestion(int limit = 24 * 10) {
    for (int i = 0; i < limit; ++i) {
      SceneGame* s = playScene();
      if (!s || s->questionOpen() || s->isOver() || framework::manager::BoxManager::I()->box()) return;
      frames_(1);
    }
  }
  int answers = 0;

 private:
  rt::Stage& stage_;
  std::function<void(int)> frames_;
};

}  // namespace frdtest
