#pragma once
// The puzzle store: draws a puzzle at random, never the one it drew last.
#include "framework/utils/Singleton.h"
#include "games/quillop/vo/MapVO.h"
#include "games/quillop/vo/Puzzles.h"

namespace games::quillop::vo {

class MapData : public rt::Object, public framework::utils::Singleton<MapData> {
 public:
  MapData() : MapData(builtInPuzzles()) {}
  // A store over another table (kept by reference).
  explicit MapData(const PuzzleTable& table) : table_(table) {}

  int lastID = 0;

  // A new MapVO of a drawn puzzle; null only when the table is empty.
  rt::Ref<MapVO> creatMap();
  // The rows of a puzzle split into cells.
  static rt::Ref<MapVO> makeMap(const Puzzle& p);

 private:
  const PuzzleTable& table_;
};

}  // namespace games::quillop::vo
