#pragma once
// The idiom grid's state for one launch: created on first use, forgotten when
// the host leaves the game.
#include <cstdint>
#include <string>

#include "framework/utils/Singleton.h"
#include "games/quillop/vo/MapVO.h"
#include "rt/core/Object.h"

namespace games::quillop {

namespace display {
class GripQue;
class GripAns;
}  // namespace display

class GameSingleton : public rt::Object, public framework::utils::Singleton<GameSingleton> {
 public:
  static inline const std::string NAME = "Quillop_";
  static inline const std::string START_DRAG = "Quillop_开始拖动";
  static inline const std::string STOP_DRAG = "Quillop_停止拖动";
  static constexpr int totalTime = 60;
  static constexpr int addScoreCount = 100;
  static constexpr int subScoreCount = -50;

  int difficulty = 1;
  rt::Ref<vo::MapVO> mapVO;
  int gameScore = 0;
  bool win = false;
  std::uint32_t wordToolWordColor = 0x000033;
  std::uint32_t queWordColor = 0x000033;
  std::uint32_t ansWordColor = 0x0066CC;

  // Pooled pieces: a free one when there is one, else a new one.
  rt::Ref<display::GripQue> getQue();
  rt::Ref<display::GripAns> getAns();
};

}  // namespace games::quillop
