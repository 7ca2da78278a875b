/*
 * Turns a puzzle into grid cells and answer tiles. createMap() collects the cells that hold a
 * character, shuffles them and makes the first n blank, n coming from blanks(). Each blank cell
 * gets a tile with the same character, and the finished grid is then centred in its bounds.
 */
#include "games/quillop/utils/MapUtil.h"

#include <cmath>
#include <string>

#include "framework/utils/MyMaths.h"
#include "games/quillop/GameSingleton.h"

namespace games::quillop::utils {

namespace {
// A character with its grid place, which has to travel with it through the shuffle.
struct Cell {
  std::string word;
  int row, col;
};
}  // namespace

int MapUtil::blanks(int count, int difficult) {
  // In tenths, so that no product of a float falls just short of a whole number.
  static constexpr int tenths[] = {5, 6, 7};
  // Keeps d - 1 inside the table: difficulty 0 reads as 1, 7 as 3.
  int d = framework::utils::MyMaths::limitIn(difficult, 1, 3);
  // Multiplies before dividing: 15 characters at difficulty 3 give 105 / 10 = 10 blanks.
  return count * tenths[d - 1] / 10;
}

void MapUtil::createMap(std::vector<rt::Ref<display::GripQue>>& queList, const framework::data::Bounds& queBounds,
                        rt::DisplayObjectContainer* containerQue, std::vector<rt::Ref<display::GripAns>>& ansList,
                        const framework::data::Bounds& ansBounds, rt::DisplayObjectContainer* containerAns,
                        const vo::MapVO& mapVO, int difficult) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  int n = blanks(mapVO.count(), difficult);
  std::vector<Cell> cells;
  std::size_t cols = mapVO.map.empty() ? 0 : mapVO.map.front().size();
  for (std::size_t r = 0; r < mapVO.map.size(); ++r)
    for (std::size_t c = 0; c < cols && c < mapVO.map[r].size(); ++c)
      if (!mapVO.map[r][c].empty()) cells.push_back({mapVO.map[r][c], static_cast<int>(r), static_cast<int>(c)});
  // The shuffle alone decides which characters go blank, and it also keeps the tiles from lying in
  // reading order.
  cells = framework::utils::MyMaths::randomAry(cells);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    bool blank = static_cast<int>(i) < n;
    rt::Ref<display::GripQue> que = g->getQue();
    que->setX(queBounds.bLeft + que->width() / 2 + cell.col * SPACING);
    que->setY(queBounds.bUp + que->height() / 2 + cell.row * SPACING);
    que->init(cell.word, !blank);
    if (containerQue) containerQue->addChild(que->content);
    queList.push_back(que);
    if (!blank) continue;
    // Blanks come first, so i also numbers the tiles without gaps: tile 5 lands in column 1, row
    // 1, 70 to the right of and 70 below tile 0.
    int k = static_cast<int>(i);
    rt::Ref<display::GripAns> ans = g->getAns();
    ans->setX(ansBounds.bLeft + ans->width() / 2 + (k % TILES_A_ROW) * SPACING);
    ans->setY(ansBounds.bUp + ans->height() / 2 + (k / TILES_A_ROW) * SPACING);
    ans->init(cell.word, true);
    if (containerAns) containerAns->addChild(ans->content);
    ansList.push_back(ans);
  }
  if (!containerQue) return;
  // Measured only once all cells are attached, and in the container's own space, where the cells'
  // x and y are set.
  rt::Rectangle drawn = containerQue->getBounds(containerQue);
  // Half the spare room, cut to a whole number: 500 wide with 345 drawn gives 77.
  double dx = std::trunc((queBounds.width() - drawn.width) / 2);
  double dy = std::trunc((queBounds.height() - drawn.height) / 2);
  for (auto& que : queList) {
    que->setX(que->x() + dx);
    que->setY(que->y() + dy);
  }
}

}  // namespace games::quillop::utils
