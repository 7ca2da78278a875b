#pragma once
// The idiom grid's puzzles as authored: rows of one character a cell ("ｘ" for
// an empty cell) and the idioms of the grid, keyed by id.
#include <map>
#include <string>
#include <vector>

namespace games::quillop::vo {

struct Puzzle {
  std::vector<std::string> rows;
  std::vector<std::string> words;
};

using PuzzleTable = std::map<int, Puzzle>;

// The full-width letter that marks an empty cell in a row.
inline const std::string EMPTY_CELL = "ｘ";

// The fifty built-in puzzles, ids 1 to 50 (tools/idiomgrid/author.py writes them).
const PuzzleTable& builtInPuzzles();

}  // namespace games::quillop::vo
