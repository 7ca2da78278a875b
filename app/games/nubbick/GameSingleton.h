#pragma once
// The block-grid puzzle's state for one launch: made on first use, forgotten
// when the game ends; the level progress it loads and saves through the host.
#include <string>

#include "framework/utils/Singleton.h"
#include "games/arith/QuestionUtil.h"
#include "rt/core/Value.h"

namespace games::nubbick {

class Grid;
class Dudu;

class GameSingleton : public rt::Object, public framework::utils::Singleton<GameSingleton> {
 public:
  static inline const std::string NAME = "Nubbick_";
  static inline const std::string SELECT_ANSWER = "Nubbick_答题";
  static inline const std::string SHOW_QUESTION = "Nubbick_出题";
  static inline const std::string KILL_GRIDS = "Nubbick_消除方块";
  static inline const std::string END_CHECK = "Nubbick_完成检测";
  static inline const std::string END_GAME = "Nubbick_完成一关";
  static inline const std::string ADD_SCORE = "Nubbick_加分";

  static constexpr int totalLevel = 20;
  static constexpr int addScoreCount = 10;
  static constexpr int subScoreCount = -300;

  int gameScore = 0;
  bool canClickGrid = true;
  int curLevel = 1;
  int passLevel = 0;
  arith::QuestionUtil queUtil;

  // The level progress record through the host: {"passLevel":n}.
  void save() const;
  // passLevel from a stored record; anything unreadable leaves 0.
  static int readPassLevel(const rt::Value& slot);
  static std::string progressText(int passLevel);

  rt::Ref<Dudu> getDudu();
  // A block for a cell code: colour = code / 10, arrow = code % 10.
  rt::Ref<Grid> getGrid(int code);
};

}  // namespace games::nubbick
