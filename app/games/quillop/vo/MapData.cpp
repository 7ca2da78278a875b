/*
 * Picks a puzzle id at random and turns its rows into a MapVO. creatMap() remembers the id in
 * lastID to avoid a repeat; makeMap() copies the text, so the result does not depend on the table.
 */
#include "games/quillop/vo/MapData.h"

#include <iterator>

#include "framework/utils/MyMaths.h"
#include "games/quillop/utils/Chars.h"

namespace games::quillop::vo {

using framework::utils::MyMaths;

rt::Ref<MapVO> MapData::creatMap() {
  if (table_.empty()) return nullptr;
  auto draw = [this] {
    // A 1-based position, less one, is the number of steps from begin(); ids need not be
    // consecutive for this.
    auto i = static_cast<std::ptrdiff_t>(MyMaths::getRandom(1, static_cast<double>(table_.size()), true)) - 1;
    return std::next(table_.begin(), i)->first;
  };
  int id = draw();
  // With a single puzzle there is nothing else to draw.
  if (table_.size() >= 2)
    while (id == lastID) id = draw();
  // Starts at 0, which no built-in id uses, so the first draw is unrestricted.
  lastID = id;
  return makeMap(table_.at(id));
}

rt::Ref<MapVO> MapData::makeMap(const Puzzle& p) {
  std::vector<std::vector<std::string>> map;
  for (const std::string& row : p.rows) {
    std::vector<std::string> cells = utils::Chars::split(row);
    for (std::string& c : cells)
      if (c == EMPTY_CELL) c.clear();
    map.push_back(std::move(cells));
  }
  return rt::make<MapVO>(std::move(map), p.words);
}

}  // namespace games::quillop::vo
