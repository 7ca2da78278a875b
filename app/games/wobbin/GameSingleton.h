#pragma once
// The falling-bones game's state for one launch: made on first use, forgotten
// when the game ends. The difficulty keeps its last choice for the game
// root's life; the score and the counts start again with every play scene.
#include <string>

#include "framework/utils/Singleton.h"
#include "games/arith/QuestionUtil.h"
#include "rt/core/Object.h"

namespace games::wobbin {

class Bone;
// The question and its answer; this game asks without answer choices.
using QueVO = arith::QueVO;

class GameSingleton : public rt::Object, public framework::utils::Singleton<GameSingleton> {
 public:
  static inline const std::string NAME = "Wobbin_";
  static inline const std::string SELECT_BONE = "Wobbin_刷新选中骨头";
  static inline const std::string ANSWER = "Wobbin_作答";

  static constexpr int totalTime = 100;
  static constexpr int doublePer = 10;
  static constexpr int addScoreCount = 10;
  static constexpr int subScoreCount = -5;

  int difficult = 1;
  int gameScore = 0;
  int rightCount = 0;
  int wrongCount = 0;
  bool win = false;

  // Score and counts back to 0.
  void reset();
  rt::Ref<Bone> getBone();
  // A question at the chosen difficulty; any value but 1, 2 or 3 gives "1 + 1".
  QueVO randQuestion() const;
  // The score change of one answer: +10 per difficulty step when right, -5 when wrong.
  static int scoreChange(bool right, int difficult);

 private:
  arith::QuestionUtil queUtil_{{.zeroIsRandom = false, .withChoices = false, .uniform = {}}};
};

}  // namespace games::wobbin
