#pragma once
// The flying pigs's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include <string>

#include "games/wordkit/CharacterState.h"
#include "games/wordkit/StateSingleton.h"

namespace games::gorrimay {

class Pig;
class Wing;

class GameSingleton : public wordkit::CharacterState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();

  static inline const std::string NAME = "Gorrimay_";
  static inline const std::string START_DRAG_WING = "Gorrimay_开始拖动翅膀";
  static inline const std::string STOP_DRAG_WING = "Gorrimay_停止拖动翅膀";
  static inline const std::string FLY_OUT = "Gorrimay_小猪离场";

  static constexpr int addScoreCount = 100;
  static constexpr int subScoreCount = -50;
  static constexpr int totalStep = 5;  // levels of a unit of five groups

  // True while the play scene is paused; the pigs read it every tick.
  bool pause = false;

  // Score 0 and the groups in a new random order.
  void reset();
  rt::Ref<Pig> getPig();
  // kind 1: an initial, kind 2: a final.
  rt::Ref<Wing> getWing(int kind);
};

}  // namespace games::gorrimay
