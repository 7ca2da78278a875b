#pragma once
// The bubble-and-cannon game's state for one launch: made on first use,
// forgotten when the game ends. The difficulty keeps its last choice for the
// game root's life; the score starts again with every play scene.
#include <string>

#include "framework/utils/Singleton.h"
#include "games/arith/QuestionUtil.h"
#include "rt/core/Object.h"

namespace games::zintar {

class Bullet;
using QueVO = arith::QueVO;

class GameSingleton : public rt::Object, public framework::utils::Singleton<GameSingleton> {
 public:
  static inline const std::string NAME = "Zintar_";
  static inline const std::string SELECT_BUBBLE = "Zintar_选中泡泡";
  static inline const std::string FIRE = "Zintar_发弹";
  static inline const std::string HIT_TARGET = "Zintar_命中目标";

  static constexpr int totalTime = 120;
  static constexpr int addScoreCount = 10;
  static constexpr int subScoreCount = -5;

  int difficulty = 1;
  int gameScore = 0;
  bool win = false;
  bool pause = false;

  // Score 0, not paused.
  void reset();
  rt::Ref<Bullet> getBullet();
  // A question at the chosen difficulty; any value but 1, 2 or 3 gives "1 + 1".
  QueVO randQuestion() const;
  // The score change of one answer: +10 per difficulty step when right, -5 when wrong.
  static int scoreChange(bool right, int difficulty);

 private:
  arith::QuestionUtil queUtil_{{.zeroIsRandom = false, .withChoices = true, .uniform = {}}};
};

}  // namespace games::zintar
