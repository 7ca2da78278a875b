#pragma once
// A player for the sentence bridge and a referee that checks every crossing
// and fall against the scoring rules. The player reads the play scene (the
// sentence, the clouds, the bridges) and drags clouds with the pointer.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/GameManager.h"
#include "framework/manager/SceneManager.h"
#include "games/plinket/GameSingleton.h"
#include "games/plinket/SceneGame.h"
#include "rt/display/Stage.h"

namespace plktest {

using games::plinket::Bridge;
using games::plinket::Cloud;
using games::plinket::GameSingleton;
using games::plinket::SceneGame;

inline SceneGame* playScene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

// The stage point of a piece's origin.
inline rt::Point stageOf(const framework::display::ui::UIGameBase& p) {
  return p.parent() ? p.parent()->localToGlobal(p.position()) : p.position();
}

// Clouds can be placed: the layout stands and input is open.
inline bool placing(SceneGame* s) {
  return s && GameSingleton::I()->canDrag && framework::manager::GameManager::I()->canClick &&
         (s->dudu->status() == "stop" || s->dudu->status() == "stop2") && !s->allFilled();
}

// The sentence's words in the order the player lays them: right, or with the
// first two different words swapped.
inline std::vector<std::string> orderFor(const std::vector<std::string>& words, bool wrong) {
  std::vector<std::string> out = words;
  if (!wrong) return out;
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = i + 1; j < out.size(); ++j)
      if (out[i] != out[j]) {
        std::swap(out[i], out[j]);
        return out;
      }
  return out;
}

// Checks each crossing and fall: the score change, its floor at 0, the rows.
class Referee {
 public:
  Referee() {
    auto bus = framework::event::GameEventDispatcher::I();
    for (const std::string& t : {GameSingleton::END_RUN, GameSingleton::END_DROP}) {
      ids_.push_back(bus->addEventListener(
          t, [this](rt::Event& e) { before(e); }, false, 100));
      ids_.push_back(bus->addEventListener(
          t, [this](rt::Event& e) { after(e); }, false, -100));
    }
  }
  ~Referee() {
    if (auto* bus = framework::event::GameEventDispatcher::peek())
      for (auto id : ids_) bus->removeEventListener(id);
  }
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;

  int crossings = 0, falls = 0;
  int expected = 0;  // the score the rules give, replayed here
  std::vector<std::string> faults;

 private:
  void before(rt::Event& e) {
    SceneGame* s = playScene();
    crossing_ = e.type() == GameSingleton::END_RUN;
    n_ = s && s->sentence() ? static_cast<int>(s->sentence()->wordList.size()) : 0;
    score_ = GameSingleton::I()->gameScore;
    if (score_ != expected)
      faults.push_back("score " + std::to_string(score_) + " before, expected " + std::to_string(expected));
    step_ = s ? s->step : 0;
    if (s) rows_ = {s->hp->value(), s->radishs1->value(), s->radishs2->value()};
  }
  void after(rt::Event& e) {
    auto& ge = static_cast<framework::event::GameEvent&>(e);
    SceneGame* s = playScene();
    int d = crossing_ ? 10 * n_ : -5 * n_;
    expected = std::max(0, score_ + d);
    int now = GameSingleton::I()->gameScore;
    auto fault = [&](const std::string& w) { faults.push_back(w); };
    if (now != expected) fault("score " + std::to_string(now) + " after, expected " + std::to_string(expected));
    if (!s) return;
    bool ltr = ge.data.toBool();
    if (crossing_) {
      ++crossings;
      if (s->step != step_ + 1) fault("a crossing did not move on");
      std::vector<int> want = rows_;
      if (ltr) want[2] = std::max(0, want[2] - 1);
      else {
        want[0] = std::min(s->hp->maxHp(), want[0] + 1);
        want[1] = std::min(s->radishs1->maxHp(), want[1] + 1);
      }
      if (std::vector<int>{s->hp->value(), s->radishs1->value(), s->radishs2->value()} != want) fault("mark rows");
    } else {
      ++falls;
      if (s->step != step_) fault("a fall moved on");
      if (s->dudu->x() != (ltr ? 160 : 900)) fault("Dudu not back on his side");
    }
  }
  std::vector<rt::ListenerId> ids_;
  bool crossing_ = false;
  int n_ = 0, score_ = 0, step_ = 0;
  std::vector<int> rows_;
};

// Plays through stage pointer calls; frames(n) advances the app.
class Player {
 public:
  Player(rt::Stage& stage, std::function<void(int)> frames) : stage_(stage), frames_(std::move(frames)) {}
  int drags = 0;

  // Presses a cloud at its origin, moves it to a stage point and lets go there.
  void drag(Cloud* c, rt::Point to) {
    rt::Point from = stageOf(*c);
    stage_.pointerDown(from.x, from.y);
    frames_(1);
    stage_.pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    frames_(1);
    stage_.pointerMove(to.x, to.y);
    frames_(1);
    stage_.pointerUp(to.x, to.y);
    frames_(1);
    ++drags;
  }

  // Every cloud onto the bridges, left to right, in the order orderFor gives.
  void fill(SceneGame* s, bool wrong) {
    std::vector<std::string> order = orderFor(s->sentence()->wordList, wrong);
    std::vector<Cloud*> used;
    for (std::size_t k = 0; k < s->bridgeList.size(); ++k) {
      Cloud* pick = nullptr;
      for (auto& c : s->cloudList)
        if (c->word() == order[k] && std::find(used.begin(), used.end(), c.get()) == used.end()) {
          pick = c.get();
          break;
        }
      if (!pick) return;
      used.push_back(pick);
      drag(pick, stageOf(*s->bridgeList[k]));
    }
  }

  // Frames until the next placing, the end of play, or the limit.
  void waitForPlacing(int limit = 24 * 20) {
    for (int i = 0; i < limit && playScene() && !placing(playScene()); ++i) frames_(1);
  }

 private:
  rt::Stage& stage_;
  std::function<void(int)> frames_;
};

}  // namespace plktest
