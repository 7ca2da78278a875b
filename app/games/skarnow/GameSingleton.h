#pragma once
// The fish-shooting word game's state for one launch: created on first use, forgotten
// when the host leaves the game.
#include <string>

#include "games/skarnow/QuestionCreator.h"
#include "games/wordkit/StateSingleton.h"
#include "games/wordkit/WordState.h"

namespace games::skarnow {

class Fish;
class Bullet;

class GameSingleton : public wordkit::WordState, public wordkit::StateSingleton<GameSingleton> {
 public:
  GameSingleton();

  static inline const std::string NAME = "Skarnow_";
  static inline const std::string SHOOT = "Skarnow_发射";
  static inline const std::string SHOW_FISH = "Skarnow_出鱼";
  static inline const std::string ATTACK_DUDU = "Skarnow_攻击嘟嘟";
  static inline const std::string ATTACK_FISH = "Skarnow_攻击鱼";

  static constexpr int totalTime = 120;
  static constexpr int maxFishCount = 8;
  static constexpr int rightPer = 30;
  static constexpr int addScoreCount = 100;

  bool pause = false;
  rt::Ref<QuestionCreator> queCreator = rt::make<QuestionCreator>();

  // Score 0 and the question order back at the unit file's first word.
  void reset();
  rt::Ref<Fish> getFish(int kind);
  rt::Ref<Bullet> getBullet();
  // The word of a new fish: any word of the unit, or the asked one by chance.
  rt::Ref<wordkit::word::WordVO> randQue(const rt::Ref<wordkit::word::WordVO>& asked);
};

}  // namespace games::skarnow
