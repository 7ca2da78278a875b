#pragma once
// One drawn puzzle: the grid, rows from the top, cells from the left, each a
// character or empty (""), and the idioms of the grid.
#include <string>
#include <vector>

#include "rt/core/Object.h"

namespace games::quillop::vo {

class MapVO : public rt::Object {
 public:
  MapVO(std::vector<std::vector<std::string>> map, std::vector<std::string> wordList)
      : map(std::move(map)), wordList(std::move(wordList)) {}

  std::vector<std::vector<std::string>> map;
  std::vector<std::string> wordList;

  // The number of cells that hold a character.
  int count() const;
};

}  // namespace games::quillop::vo
