#pragma once
// Blanks a share of a puzzle's characters by difficulty and lays out the
// cells of the grid and the tiles of the blanked characters.
#include <vector>

#include "framework/data/Bounds.h"
#include "games/quillop/display/GripAns.h"
#include "games/quillop/display/GripQue.h"
#include "games/quillop/vo/MapVO.h"
#include "rt/display/DisplayObjectContainer.h"

namespace games::quillop::utils {

class MapUtil {
 public:
  // Distance between the centres of neighbouring cells, and of neighbouring tiles.
  static constexpr int SPACING = 70;
  static constexpr int TILES_A_ROW = 4;

  // Blanks for a puzzle of count characters: count × 0.5, 0.6 or 0.7 (difficulty
  // 1, 2, 3; others read as the nearest), cut to a whole number.
  static int blanks(int count, int difficult);

  // Fills the empty lists: queList gets the blank cells first, in the order
  // of their tiles in ansList, then the shown cells.
  static void createMap(std::vector<rt::Ref<display::GripQue>>& queList, const framework::data::Bounds& queBounds,
                        rt::DisplayObjectContainer* containerQue, std::vector<rt::Ref<display::GripAns>>& ansList,
                        const framework::data::Bounds& ansBounds, rt::DisplayObjectContainer* containerAns,
                        const vo::MapVO& mapVO, int difficult);
};

}  // namespace games::quillop::utils
