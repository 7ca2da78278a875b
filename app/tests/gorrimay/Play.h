#pragma once
// A player for the flying pigs that reads the game state (the pigs of the
// level and their records, the wings and their texts) and drags wings with
// stage pointer calls, as a child would.
#include <functional>

#include "framework/manager/GameManager.h"
#include "framework/manager/SceneManager.h"
#include "games/gorrimay/GameSingleton.h"
#include "games/gorrimay/Pig.h"
#include "games/gorrimay/SceneGame.h"
#include "games/gorrimay/Wing.h"
#include "rt/display/Stage.h"

namespace grmtest {

using games::gorrimay::GameSingleton;
using games::gorrimay::Pig;
using games::gorrimay::SceneGame;
using games::gorrimay::Wing;

inline SceneGame* playScene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

// The text a pig wants on a wing of kind.
inline const std::string& wants(const Pig& p, int kind) { return kind == 2 ? p.wordVO->yun : p.wordVO->sheng; }

class Player {
 public:
  Player(rt::Stage& stage, std::function<void(int)> frames) : stage_(stage), frames_(std::move(frames)) {}
  int rights = 0, wrongs = 0, misses = 0;

  // A stage point of the pigs' layer.
  static rt::Point onStage(rt::Point local) { return playScene()->containerPig()->localToGlobal(local); }
  // Laid out and resting at its start point: neither attached nor flying back.
  static bool free(const Wing& w) {
    return w.content->parent() && !w.dragging() && w.initPoint && w.x() == w.initPoint->x && w.y() == w.initPoint->y;
  }
  // A pig of the level with that slot free, whose text is (or is not) the wing's.
  static Pig* pigFor(const Wing& w, bool right) {
    for (auto& p : playScene()->pigList)
      if (p->status() != 3 && !p->hasWing(w.id) && (wants(*p, w.id) == w.word) == right) return p.get();
    return nullptr;
  }

  // Press on the wing, move to a point of the pigs' layer, release there.
  void drag(Wing& w, rt::Point to) {
    rt::Point a = onStage(w.position()), b = onStage(to);
    stage_.pointerDown(a.x, a.y);
    frames_(1);
    stage_.pointerMove((a.x + b.x) / 2, (a.y + b.y) / 2);
    frames_(1);
    stage_.pointerMove(b.x, b.y);
    frames_(1);
    stage_.pointerUp(b.x, b.y);
  }

  // One wing onto a pig it fits (right) or onto one it does not (wrong).
  bool place(bool right) {
    SceneGame* s = playScene();
    if (!s || !s->playing() || !framework::manager::GameManager::I()->canClick) return false;
    for (auto& w : s->wingList) {
      if (!free(*w)) continue;
      if (Pig* p = pigFor(*w, right)) {
        drag(*w, p->position());
        ++(right ? rights : wrongs);
        return true;
      }
    }
    return false;
  }

  // Every level to the end scene; with wrongFirst, one wrong wing at the start of each level.
  void playToEnd(bool wrongFirst, int limit = 24 * 600) {
    int level = 0;
    for (int i = 0; i < limit && playScene() && !playScene()->isOver(); ++i) {
      SceneGame* s = playScene();
      if (wrongFirst && s->playing() && s->step != level && place(false)) {
        level = s->step;
        frames_(8);  // the wing flies back in 0.25 s
        continue;
      }
      if (!place(true)) frames_(1);
    }
  }

 private:
  rt::Stage& stage_;
  std::function<void(int)> frames_;
};

}  // namespace grmtest
