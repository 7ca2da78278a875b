#pragma once
// A player for the spelling machine and a referee that checks every letter
// and every finished word against the scoring rules. The player reads the
// game state (the next blank's letter) and presses a button of a letter where
// its column shows it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/GameManager.h"
#include "framework/manager/SceneManager.h"
#include "games/vorpley/GameSingleton.h"
#include "games/vorpley/SceneGame.h"
#include "rt/display/Stage.h"

namespace vrptest {

using games::vorpley::GameSingleton;
using games::vorpley::SceneGame;

inline SceneGame* playScene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

// The stage centre of a button of that letter that stands wholly in the
// window its column shows through. Both boxes are read on the stage, so they
// hold on every screen and fit the game is shown at.
inline std::optional<rt::Point> buttonOf(SceneGame* s, const std::string& letter) {
  if (!s) return std::nullopt;
  for (auto& g : s->groupList) {
    rt::DisplayObject* window = g->content->mask();
    rt::Stage* stage = g->content->stage();
    if (!window || !stage) continue;
    rt::Rectangle w = window->getBounds(stage);
    for (auto& b : g->buttons) {
      if (b.letter != letter) continue;
      rt::Rectangle r = b.clip->getBounds(stage);
      // A hair of slack for the fit's rounding.
      constexpr double E = 1e-6;
      if (r.y >= w.y - E && r.y + r.height <= w.y + w.height + E)
        return rt::Point{r.x + r.width / 2, r.y + r.height / 2};
    }
  }
  return std::nullopt;
}

// The letter that fills the next blank of the word on show, or "".
inline std::string nextLetter(SceneGame* s) {
  if (!s || !s->wordBox->queVO) return "";
  return s->wordBox->queVO->letterOf(s->wordBox->step);
}

// Records the state before the scene hears a letter or a finished word, and checks its answer after.
class Referee {
 public:
  Referee() {
    auto bus = framework::event::GameEventDispatcher::I();
    ids_.push_back(bus->addEventListener(
        GameSingleton::SELECT_LETTER, [this](rt::Event& e) { beforeLetter(e); }, false, 100));
    ids_.push_back(bus->addEventListener(
        GameSingleton::SELECT_LETTER, [this](rt::Event&) { afterLetter(); }, false, -100));
    ids_.push_back(bus->addEventListener(
        GameSingleton::END_MACHINE, [this](rt::Event&) { beforeWord(); }, false, 100));
    ids_.push_back(bus->addEventListener(
        GameSingleton::END_MACHINE, [this](rt::Event&) { afterWord(); }, false, -100));
  }
  ~Referee() {
    if (auto* bus = framework::event::GameEventDispatcher::peek())
      for (auto id : ids_) bus->removeEventListener(id);
  }
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;

  int rights = 0, wrongs = 0, words = 0, blanks = 0;
  std::vector<std::string> faults;

 private:
  int score() const { return GameSingleton::I()->gameScore; }
  void beforeLetter(rt::Event& e) {
    scene_ = playScene();
    letter_ = static_cast<framework::event::GameEvent&>(e).data.str();
    expected_ = nextLetter(scene_);
    step_ = scene_ ? scene_->wordBox->step : 0;
    score_ = score();
  }
  void afterLetter() {
    int d = GameSingleton::I()->difficult;
    if (!scene_) return faults.push_back("a letter outside the play");
    if (letter_ == expected_) {
      ++rights;
      if (score() != score_) faults.push_back("a right letter changed the score");
      if (scene_->wordBox->step != step_ + 1) faults.push_back("a right letter did not fill the blank");
      auto* tile = scene_->wordBox->tileAt(scene_->wordBox->queVO->emptyIndexList[step_]);
      if (!tile || !tile->visible()) faults.push_back("the filled blank's tile is hidden");
    } else {
      ++wrongs;
      if (score() != std::max(0, score_ - 5 * d))
        faults.push_back("a wrong letter scored " + std::to_string(score() - score_));
      if (scene_->wordBox->step != step_) faults.push_back("a wrong letter filled a blank");
    }
  }
  void beforeWord() {
    scene_ = playScene();
    score_ = score();
    q_ = scene_ ? static_cast<int>(scene_->wordBox->queVO->queCount()) : 0;
  }
  void afterWord() {
    ++words;
    blanks += q_;
    int d = GameSingleton::I()->difficult;
    if (score() != score_ + 10 * d * q_) faults.push_back("a finished word scored " + std::to_string(score() - score_));
  }
  std::vector<rt::ListenerId> ids_;
  SceneGame* scene_ = nullptr;
  std::string letter_, expected_;
  std::size_t step_ = 0;
  int score_ = 0, q_ = 0;
};

// Plays through stage pointer calls; frames(n) advances the app.
class Player {
 public:
  Player(rt::Stage& stage, std::function<void(int)> frames) : stage_(stage), frames_(std::move(frames)) {}
  int presses = 0;

  // The next blank's letter when a button of it is in view; otherwise a frame passes.
  bool pressRight() { return pressIfInView(nextLetter(playScene())); }
  // A letter in view that fills no blank now: the word's later letters first.
  bool pressWrong() {
    SceneGame* s = playScene();
    std::string right = nextLetter(s);
    if (right.empty()) return false;
    for (char c = 'a'; c <= 'z'; ++c) {
      std::string l(1, c);
      if (l != right && buttonOf(s, l)) return press(*buttonOf(s, l));
    }
    frames_(1);
    return false;
  }
  // Every word: `wrong` wrong letters as soon as letters can be picked, then the right ones.
  void playToEnd(int wrong, int maxFrames = 24 * 600) {
    int wrongLeft = wrong;
    std::size_t wordStep = 0;
    for (int i = 0; i < maxFrames && playScene(); ++i) {
      SceneGame* s = playScene();
      if (!framework::manager::GameManager::I()->canClick || !s->started()) {
        frames_(1);
        continue;
      }
      if (static_cast<std::size_t>(s->step) != wordStep) {
        wordStep = static_cast<std::size_t>(s->step);
        wrongLeft = wrong;
      }
      if (wrongLeft > 0) {
        if (pressWrong()) --wrongLeft;
      } else {
        pressRight();
      }
    }
  }

 private:
  bool pressIfInView(const std::string& letter) {
    if (auto p = buttonOf(playScene(), letter)) return press(*p);
    frames_(1);
    return false;
  }
  bool press(rt::Point p) {
    stage_.pointerDown(p.x, p.y);
    stage_.pointerUp(p.x, p.y);
    ++presses;
    frames_(1);
    return true;
  }
  rt::Stage& stage_;
  std::function<void(int)> frames_;
};

}  // namespace vrptest
