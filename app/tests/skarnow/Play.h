#pragma once
// A player for the fish shooting and a referee that checks every hit against
// the scoring rules. The player reads the game state (the fish on screen and
// the asked word), charges fully and aims where the shell meets the fish.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/SceneManager.h"
#include "games/skarnow/Bullet.h"
#include "games/skarnow/Fish.h"
#include "games/skarnow/GameSingleton.h"
#include "games/skarnow/SceneGame.h"
#include "rt/display/Stage.h"

namespace skntest {

using games::skarnow::Fish;
using games::skarnow::GameSingleton;
using games::skarnow::SceneGame;

// Degrees from the warrior at w for a full-power shell (40 px a frame) to meet
// a fish at f swimming left at speed, both starting to move `lead` frames from now.
inline std::optional<double> aimAt(rt::Point w, rt::Point f, int speed, int lead) {
  std::optional<double> best;
  double bestMiss = 1e9;
  for (double a = -85; a <= 5; a += 0.25) {
    double r = a * M_PI / 180;
    double bx = w.x + std::cos(r) * 170, by = w.y + std::sin(r) * 170;
    double vx = 40 * std::cos(r), vy = 40 * std::sin(r);
    for (int t = 1; t < 60 && bx < 1074 && by < 818; ++t) {
      bx += vx;
      by += vy;
      vy += 0.3;
      double fx = f.x - speed * (lead + t);
      double miss = std::hypot(bx - fx, by - f.y);
      if (miss < bestMiss && miss < 16) {
        bestMiss = miss;
        best = a;
      }
    }
  }
  return best;
}

// Records each hit's state before the scene answers and checks the answer after.
class Referee {
 public:
  Referee() {
    auto bus = framework::event::GameEventDispatcher::I();
    ids_[0] = bus->addEventListener(
        GameSingleton::ATTACK_FISH, [this](rt::Event& e) { before(e); }, false, 100);
    ids_[1] = bus->addEventListener(
        GameSingleton::ATTACK_FISH, [this](rt::Event& e) { after(e); }, false, -100);
  }
  ~Referee() {
    if (auto* bus = framework::event::GameEventDispatcher::peek())
      for (auto id : ids_) bus->removeEventListener(id);
  }
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;
  int hurts = 0, kills = 0, asked = 0, ignored = 0;
  std::vector<std::string> faults;

 private:
  void before(rt::Event& e) {
    auto& ge = static_cast<framework::event::GameEvent&>(e);
    fish_ = ge.data["fish"].ref<Fish>();
    auto* b = ge.data["bullet"].as<games::skarnow::Bullet>();
    power_ = b ? b->power : 0;
    hp_ = fish_->hp;
    onScreen_ = Fish::list.size();
    score_ = GameSingleton::I()->gameScore;
    scene_ = dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene());
    wasAsked_ = scene_ && scene_->queVO && fish_->wordVO == scene_->queVO;
    over_ = scene_ && scene_->isOver;
  }
  void after(rt::Event&) {
    int d = GameSingleton::I()->gameScore - score_;
    auto fault = [&](const std::string& s) { faults.push_back(s); };
    if (over_) {
      ++ignored;
      if (d != 0 || fish_->hp != hp_) fault("a hit after play changed something");
      return;
    }
    if (fish_->hp != hp_ - power_) fault("hp did not drop by the power");
    if (fish_->hp > 0) {
      ++hurts;
      if (d != 0 || fish_->status() != 2) fault("a surviving fish scored or was not pushed back");
    } else if (wasAsked_) {
      ++asked;
      if (d != 100 * static_cast<int>(onScreen_)) fault("asked fish scored " + std::to_string(d));
      if (!Fish::list.empty() || scene_->queVO) fault("asked fish left fish or the word");
    } else {
      ++kills;
      if (d != fish_->score) fault("kill scored " + std::to_string(d));
    }
  }
  rt::ListenerId ids_[2] = {0, 0};
  rt::Ref<Fish> fish_;
  SceneGame* scene_ = nullptr;
  int power_ = 0, hp_ = 0, score_ = 0;
  std::size_t onScreen_ = 0;
  bool wasAsked_ = false, over_ = false;
};

// Plays through stage pointer calls; frames(n) advances the app.
class Player {
 public:
  Player(rt::Stage& stage, std::function<void(int)> frames) : stage_(stage), frames_(std::move(frames)) {}
  int shots = 0;

  // The asked fish in reach, else the fish nearest to escaping.
  static Fish* target() {
    auto* s = dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene());
    if (!s) return nullptr;
    Fish* best = nullptr;
    for (auto& f : Fish::list) {
      if (f->status() != 1 || f->x() < 300 || f->x() > 1000) continue;
      if (s->queVO && f->wordVO == s->queVO) return f.get();
      if (!best || f->x() < best->x()) best = f.get();
    }
    return best;
  }

  // One full-power throw at target(), or none when no fish is in reach.
  bool shoot() {
    auto* s = dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene());
    if (!s || !target()) return false;
    rt::Point w = s->dudu->position();
    press(at(s, w, -30));
    frames_(25);  // the meter is full after 24 frames
    Fish* f = target();
    std::optional<double> a;
    if (f) a = aimAt(w, f->position(), f->speed, 1);
    rt::Point p = at(s, w, a ? *a : -30);
    stage_.pointerMove(p.x, p.y);
    frames_(1);
    stage_.pointerUp(p.x, p.y);
    ++shots;
    frames_(2);
    return true;
  }

  // A throw that no fish can meet: low, flat and to the right, under every row.
  void miss() {
    auto* s = dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene());
    if (!s) return;
    rt::Point w = s->dudu->position();
    rt::Point p = at(s, w, 5);
    press(p);
    frames_(4);
    stage_.pointerUp(p.x, p.y);
    ++shots;
  }

  // A stage point 300 px from the warrior along angle a.
  static rt::Point at(SceneGame* s, rt::Point w, double a) {
    double r = a * M_PI / 180;
    rt::Point local{w.x + std::cos(r) * 300, w.y + std::sin(r) * 300};
    return s->dudu->parent()->localToGlobal(local);
  }

 private:
  void press(rt::Point p) { stage_.pointerDown(p.x, p.y); }
  rt::Stage& stage_;
  std::function<void(int)> frames_;
};

}  // namespace skntest
