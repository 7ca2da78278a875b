#pragma once
// The sentence bridge's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include <string>

#include "games/wordkit/SentenceState.h"
#include "games/wordkit/StateSingleton.h"

namespace games::plinket {

class Cloud;
class Bridge;

class GameSingleton : public wordkit::SentenceState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();

  static inline const std::string NAME = "Plinket_";
  static inline const std::string START_DRAG_CLOUD = "Plinket_开始拖动云";
  static inline const std::string STOP_DRAG_CLOUD = "Plinket_停止拖动云";
  static inline const std::string END_RUN = "Plinket_完成过桥";
  static inline const std::string END_DROP = "Plinket_完成落水";

  // Points per word of the sentence for a crossing and for a fall.
  static constexpr int addScoreCount = 10;
  static constexpr int subScoreCount = -5;

  // The gate of every cloud press and release.
  bool canDrag = true;

  // Score 0 and the unit's sentences in a fresh random order.
  void reset();
  rt::Ref<Cloud> getClound();
  rt::Ref<Bridge> getBridge();
};

}  // namespace games::plinket
