#pragma once
// A player for the idiom grid: it reads each free tile's character from its
// label in the display tree, finds a blank cell of that character, and drags
// the tile there through stage pointer calls.
#include <functional>
#include <string>

#include "framework/manager/SceneManager.h"
#include "games/quillop/scene/SceneGame.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/events/MouseEvent.h"

namespace qlptest {

using games::quillop::display::GripAns;
using games::quillop::display::GripQue;
using games::quillop::scene::SceneGame;

inline SceneGame* playScene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

// The character a tile shows, as the display tree has it.
inline std::string label(const GripAns& t) {
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(t.content->getChildByName("txt"));
  auto* tf = holder ? dynamic_cast<rt::TextField*>(holder->getChildByName("_txt")) : nullptr;
  return tf ? tf->text() : std::string();
}

// A tile that still takes a press (not yet placed on its cell).
inline bool isFree(const GripAns& t) { return t.content->hasEventListener(rt::MouseEvent::MOUSE_DOWN); }

class Player {
 public:
  Player(rt::Stage& stage, std::function<void(int)> frames) : stage_(stage), frames_(std::move(frames)) {}
  int drops = 0;

  static rt::Point onStage(const framework::display::ui::UIGameBase& o) {
    return o.content->parent()->localToGlobal(o.position());
  }

  // Drags the tile to a point of the scene, in steps, and lets it go.
  void dropAt(GripAns& t, rt::Point scenePoint) {
    SceneGame* s = playScene();
    rt::Point from = onStage(t);
    rt::Point to = s->content->localToGlobal(scenePoint);
    stage_.pointerDown(from.x, from.y);
    frames_(1);
    for (int k = 1; k <= 4; ++k) {
      stage_.pointerMove(from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4);
      frames_(1);
    }
    stage_.pointerUp(to.x, to.y);
    ++drops;
  }

  // One right drop: a free tile onto a blank cell of its character.
  bool fillOne() {
    SceneGame* s = playScene();
    if (!s || !s->playing()) return false;
    for (auto& t : s->ansList) {
      if (!isFree(*t)) continue;
      std::string ch = label(*t);
      for (auto& q : s->queList)
        if (!q->match && q->word == ch) {
          dropAt(*t, q->position());
          return true;
        }
    }
    return false;
  }

  // One wrong drop: a free tile onto a blank cell of another character.
  bool missOne() {
    SceneGame* s = playScene();
    if (!s || !s->playing()) return false;
    for (auto& t : s->ansList) {
      if (!isFree(*t)) continue;
      for (auto& q : s->queList)
        if (!q->match && q->word != label(*t)) {
          dropAt(*t, q->position());
          frames_(8);  // the flight home
          return true;
        }
    }
    return false;
  }

 private:
  rt::Stage& stage_;
  std::function<void(int)> frames_;
};

}  // namespace qlptest
