#pragma once
// The magnifier hunt's state for one launch: made on first use, forgotten when
// the game ends. The difficulty keeps its last choice for the game root's life;
// the score starts again with every play scene.
#include <string>

#include "framework/utils/Singleton.h"
#include "games/arith/QuestionUtil.h"
#include "rt/core/Object.h"

namespace games::frondel {

class Picture;
class WordItem;
using QueVO = arith::QueVO;

class GameSingleton : public rt::Object, public framework::utils::Singleton<GameSingleton> {
 public:
  static inline const std::string NAME = "Frondel_";
  // Sent by the lens once a frame while it is held.
  static inline const std::string LOOK_PIC = "Frondel_看图";

  static constexpr int totalTime = 120;  // seconds of question time per level
  static constexpr double scale = 1.3;   // the copy's magnification
  static constexpr int addScoreCount = 10;
  static constexpr int subScoreCount = -5;

  int difficult = 1;
  int gameScore = 0;
  bool win = false;

  rt::Ref<WordItem> getWordItem();
  // A picture of level id (1 to 5) on "frd.picture<id>", pooled by its id.
  rt::Ref<Picture> getPicture(int id);
  // A question at the chosen difficulty; any value but 1, 2 or 3 gives "1 + 1".
  QueVO randQuestion() const;
  // The score change of one answer: +10 per difficulty step when right, -5 when wrong.
  static int scoreChange(bool right, int difficult);

 private:
  arith::QuestionUtil queUtil_{{.zeroIsRandom = false, .withChoices = true, .uniform = {}}};
};

}  // namespace games::frondel
